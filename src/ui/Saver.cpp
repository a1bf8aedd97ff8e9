/*
 * Merges save requests into one write: Request raises pending_ and starts a routine, and the first
 * Flush lowers it and writes.
 */
#include "ui/Saver.h"

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "state/GameManager.h"

namespace yh {

Saver::~Saver() { Flush(); }

void Saver::WriteNow() {
  if (GameManager* gm = GameManager::Instance) gm->SaveData();
}

void Saver::Request(const std::string& who) {
  if (pending_) return;  // this frame's write will hold it
  Log::Info("存档请求: " + who);
  pending_ = true;
  if (!owner_.GetEngine() || owner_.IsDestroyed()) {
    Flush();
    return;
  }
  owner_.StartRoutine(FlushAtEndOfFrame(life_.Ref()));
}

void Saver::Flush() {
  if (!pending_) return;
  // Lowered before writing, so a later Flush from the routine or the destructor does nothing.
  pending_ = false;
  ++writes_;
  WriteNow();
}

Routine Saver::FlushAtEndOfFrame(LifeRef self) {
  co_await EndOfFrame();
  if (self.Alive()) Flush();
}

}  // namespace yh
