#pragma once
// Finds game assets by name under one asset root (the repository's assets/).
//
// Names come from data files, so every name is checked before it touches the
// file system: a name that could leave its folder is refused, logged, and
// treated as missing. Everything found is cached by name, and so is every
// miss, so asking again each frame is a map lookup and a missing asset is
// logged once, not once per frame. Nothing here throws; SDL is not used
// (sizes and lengths come from the file headers).
//
// Layout under the root:
//   data/<name>.json                    LoadText
//   sprites/<atlas>/<name>.svg|.png     LoadSprite, HasSprite
//   audio/<name>.ogg|.wav               LoadClip
//   templates/<name>.json               LoadTemplate
//
// Not thread-safe: used from the main thread.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"

namespace yh {

class AssetLoader {
 public:
  // What one file or picture may be at most; past it the asset is refused
  // with an error that names it (a hostile or broken file must not take the
  // memory of the machine). Far above anything the game ships.
  static constexpr std::size_t kMaxDataFileBytes = 16u << 20;
  static constexpr std::size_t kMaxTemplateBytes = 4u << 20;
  static constexpr std::size_t kMaxSpriteFileBytes = 16u << 20;
  static constexpr int kMaxSpriteSide = 4096;  // pixels, as the file declares them

  explicit AssetLoader(std::string root);

  // True for a name that stays inside its folder: not empty, no '/' or '\\',
  // not "." or "..", no NUL or other control character. Any other UTF-8
  // (Chinese names included) is fine.
  static bool IsSafeName(std::string_view name);

  const std::string& Root() const { return root_; }

  // Contents of data/<name>.json, or nullopt (logged once) when missing.
  // Not cached: data files are read once at start-up.
  std::optional<std::string> LoadText(const std::string& name);

  // The sprite with its native size; nullptr (logged once) when missing or
  // unsafe. Prefers .svg over .png when both exist.
  std::shared_ptr<const Sprite> LoadSprite(const std::string& atlas, const std::string& name);
  // Asks without logging a miss (for optional art).
  bool HasSprite(const std::string& atlas, const std::string& name);

  // The clip with its length; nullptr (logged once) when missing or unsafe.
  // Prefers .ogg over .wav when both exist.
  std::shared_ptr<const AudioClip> LoadClip(const std::string& name);

  // Parsed templates/<name>.json; nullptr (logged once) when missing or not
  // valid JSON.
  std::shared_ptr<const nlohmann::json> LoadTemplate(const std::string& name);

  // Forgets every cached asset and miss (after content changed on disk).
  void ClearCache();

 private:
  struct SpriteEntry {
    std::shared_ptr<const Sprite> sprite;  // nullptr: known missing
    bool missLogged = false;
  };

  SpriteEntry& FindSprite(const std::string& atlas, const std::string& name);
  // Logs `message` unless this key has been logged already.
  void LogOnce(const std::string& key, const std::string& message);

  std::string root_;
  // atlas -> name -> entry; nested so a repeated lookup allocates nothing.
  std::map<std::string, std::map<std::string, SpriteEntry, std::less<>>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> templates_;
  std::set<std::string, std::less<>> logged_;
};

}  // namespace yh
