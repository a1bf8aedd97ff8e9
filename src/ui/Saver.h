#pragma once
// The one way the game writes its save. Whoever changed what must be kept
// (the runner at the end of its events, the main panel, the item details,
// the nesting dolls) asks the saver; it writes the state in memory once, at
// the end of the frame, however many asked during it, so every write takes
// the same path and a frame never writes twice.
//
// The stage owns the saver and hands it out through its access point
// (stage_access::RequestSave). A request while no stage runs is written at
// once, and a request still pending when the saver goes is written then:
// nothing asked for is lost.
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/time/Routine.h"

namespace yh {

class Component;

class Saver {
 public:
  // `owner` runs the end-of-frame write; its lifetime bounds it.
  explicit Saver(Component& owner) : owner_(owner) {}
  Saver(const Saver&) = delete;
  Saver& operator=(const Saver&) = delete;
  ~Saver();

  // Asks for a write at the end of this frame; `who` is logged.
  void Request(const std::string& who);
  bool Pending() const { return pending_; }
  // Writes now if a request is pending.
  void Flush();
  // Writes made so far (for tests and the soak).
  int Writes() const { return writes_; }

  // The write itself: the state in memory through the game manager; a
  // no-op while the game has none.
  static void WriteNow();

 private:
  // `self` is this saver's: a saver gone first (it wrote on its way) is
  // never touched.
  Routine FlushAtEndOfFrame(LifeRef self);
  Component& owner_;
  Lifetime life_;
  bool pending_ = false;
  int writes_ = 0;
};

}  // namespace yh
