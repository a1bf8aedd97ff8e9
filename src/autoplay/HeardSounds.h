#pragma once
// What a run heard: the audio controller names every effect, voice, music
// track, loop and room ambience it starts in the log ("播放音效 开门音效"), and
// every effect asked for that has no clip ("缺少音效 N"). A HeardSounds sink
// collects them while it is installed, so a playthrough or a soak can list
// the sounds a run used and show the ones that are missing.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/log/Log.h"

namespace yh {

class HeardSounds : public LogSink {
 public:
  // Kinds, as the summaries name them.
  static constexpr const char* kKinds[] = {"effects", "voices", "music", "loops", "ambience", "missing"};

  void Write(LogLevel level, std::string_view text) override;

  // kind -> names, sorted; kinds nothing was heard of are absent.
  const std::map<std::string, std::set<std::string>>& ByKind() const { return byKind_; }
  const std::set<std::string>& Missing() const;
  // One line a kind: "effects (3): 开锁, 硬币, 获得道具".
  std::string Describe() const;
  // {"effects": [...], ..., "missing": [...]}: every kind present, empty or not.
  std::string ToJson() const;

 private:
  std::map<std::string, std::set<std::string>> byKind_;
};

// Installs a HeardSounds sink for its lifetime.
class ScopedHeardSounds {
 public:
  ScopedHeardSounds() : sink_(std::make_shared<HeardSounds>()) { Log::AddSink(sink_); }
  ~ScopedHeardSounds() { Log::RemoveSink(sink_); }
  ScopedHeardSounds(const ScopedHeardSounds&) = delete;
  ScopedHeardSounds& operator=(const ScopedHeardSounds&) = delete;
  const HeardSounds& Get() const { return *sink_; }

 private:
  std::shared_ptr<HeardSounds> sink_;
};

}  // namespace yh
