#pragma once
// The game-wide busy flag, as one object: while it is held, event objects,
// panels, the phone and the item slots refuse taps. Nobody writes it; each
// owner keeps a BusyHold member and takes or releases it, and the authority
// remembers which hold took it last, so a soft-lock names its holder.
//
// The flag is a baton passed along the game's chains of steps: a tap takes
// it, the runner takes it again for the events that follow, the mask takes
// it while it covers; whoever hands it back (Release) ends the busy time,
// whichever hold took it last. A hold destroyed while it is the last taker
// hands it back itself, so an owner destroyed mid-step cannot leave the
// game locked; a hold taken over by another one is left alone on its
// owner's destruction.
//
// The stage owns the authority and hands it out through the stage access
// point (ui/StageAccess.h); a hold taken while no stage is running is a
// no-op, so panels and the mask work on their own in tests and tools.
#include <cstdint>
#include <memory>
#include <string>

namespace yh {

class BusyAuthority {
 public:
  BusyAuthority();
  BusyAuthority(const BusyAuthority&) = delete;
  BusyAuthority& operator=(const BusyAuthority&) = delete;

  bool Busy() const { return state_->busy; }
  // The holder's name while busy ("runner", "mask", "event 1203"), else "".
  std::string Holder() const { return state_->busy ? state_->holder : std::string(); }
  // Ends the busy time whoever holds it: a new game, or a step whose owner
  // is gone but must not leave the player locked out.
  void Clear();

 private:
  friend class BusyHold;
  struct State {
    bool busy = false;
    std::string holder;
    std::uint64_t current = 0;  // the id of the hold that took it last
    std::uint64_t next = 1;
  };
  std::shared_ptr<State> state_;
};

// One owner's handle on the busy flag; a member of its owner, neither copied
// nor moved. Take() makes the flag busy under this hold's name; Release()
// ends the busy time; destruction releases only while this hold is the last
// taker.
class BusyHold {
 public:
  explicit BusyHold(std::string holder) : holder_(std::move(holder)) {}
  BusyHold(const BusyHold&) = delete;
  BusyHold& operator=(const BusyHold&) = delete;
  ~BusyHold();

  // Takes the stage's flag (a no-op while no stage runs).
  void Take();
  // Takes `authority`'s flag; for owners that hold the authority itself.
  void Take(BusyAuthority& authority);
  // The same, naming what this owner is doing ("event 1203").
  void Take(const std::string& detail);
  void Release();
  // Whether this hold took the flag last and it is still busy.
  bool Holding() const;
  const std::string& Name() const { return holder_; }

 private:
  void TakeOn(BusyAuthority* authority, const std::string& name);
  std::string holder_;
  std::weak_ptr<BusyAuthority::State> state_;
  std::uint64_t id_ = 0;
};

}  // namespace yh
