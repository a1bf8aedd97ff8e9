/*
 * Turns asset names into paths under one root and hands back text, sprites, audio clips and parsed
 * JSON templates; a failure becomes a log line and an empty result. A name is checked before it
 * becomes part of a path. Sprites, clips and templates are kept in maps with their failures, so a
 * file added later is not seen until ClearCache runs. Text is read afresh on each call, which is
 * why it needs the set of logged keys. Both sprite calls go through FindSprite, whose entry also
 * remembers whether its miss was logged.
 */
#include "engine/assets/AssetLoader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>

#include "engine/assets/FileRead.h"
#include "engine/assets/MediaInfo.h"
#include "engine/log/Log.h"

namespace yh {

namespace fs = std::filesystem;

namespace {

bool IsRegularFile(const std::string& path) {
  // The error_code overload turns a failed lookup into false instead of an exception.
  std::error_code ec;
  return fs::is_regular_file(fs::u8path(path), ec);
}

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(fs::u8path(path), ec);
}


// Names are logged as given; a control character would garble the log line.
std::string Printable(std::string_view name) {
  std::string out;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) {
      // Two hex digits, high half first: a newline is 0x0a, so it is written as \x0a.
      static const char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

// Trailing slashes go, so "assets//" and "assets" build the same paths, while a bare "/" is kept.
// A missing root is logged but not fatal.
AssetLoader::AssetLoader(std::string root) : root_(std::move(root)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
  if (!IsDirectory(root_)) Log::Error("asset root not found: " + root_);
}

bool AssetLoader::IsSafeName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The byte has to be unsigned: as a signed char, UTF-8 bytes from 0x80 up would be negative and
  // fail the test against 0x20.
  for (unsigned char c : name) {
    // ':' too: on some systems "C:x" names a drive.
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

void AssetLoader::LogOnce(const std::string& key, const std::string& message) {
  if (logged_.insert(key).second) Log::Error(message);
}

// Assets already handed out live on through their shared_ptr, but a SpriteEntry reference from
// FindSprite dangles after this. Dropping the logged keys lets a text asset that still fails be
// reported again.
void AssetLoader::ClearCache() {
  sprites_.clear();
  clips_.clear();
  templates_.clear();
  logged_.clear();
}

std::optional<std::string> AssetLoader::LoadText(const std::string& name) {
  if (!IsSafeName(name)) {
    LogOnce("text\n" + name, "refused unsafe text asset name \"" + Printable(name) + "\"");
    return std::nullopt;
  }
  const std::string path = root_ + "/data/" + name + ".json";
  FileReadResult read = ReadRegularFile(path, kMaxDataFileBytes);
  if (!read.bytes)
    LogOnce("text\n" + name, read.missing ? "text asset missing: " + name + " (" + path + ")"
                                           : "text asset " + name + " unreadable: " + path + ": " + read.error);
  // After a failed read bytes is nullopt, so this one return serves both outcomes.
  return std::move(read.bytes);
}

// Returns the cached entry, or fills a new one from disk. The reference stays good while other
// sprites are added, because std::map does not move its nodes; callers rely on this to set
// missLogged in place. A plain miss is left unlogged, since only the caller knows whether it
// matters.
AssetLoader::SpriteEntry& AssetLoader::FindSprite(const std::string& atlas, const std::string& name) {
  auto& byName = sprites_[atlas];
  auto it = byName.find(name);
  if (it != byName.end()) return it->second;

  SpriteEntry entry;
  if (IsSafeName(atlas) && IsSafeName(name)) {
    const std::string base = root_ + "/sprites/" + atlas + "/" + name;
    // A picture the art pipeline rendered wins over a vector source of the
    // same name; "@2x" is a rendering at twice the design size, so its
    // design size is half its pixels.
    struct Form {
      const char* suffix;
      bool svg;
      int density;
    };
    // The first form that exists decides. A .png that cannot be read or is too large ends the
    // search, so the .svg beside it is not tried.
    for (const Form& form : {Form{".png", false, 1}, Form{"@2x.png", false, 2}, Form{".svg", true, 1}}) {
      const std::string path = base + form.suffix;
      if (!IsRegularFile(path)) continue;
      auto sprite = std::make_shared<Sprite>();
      sprite->atlas = atlas;
      sprite->name = name;
      sprite->path = path;
      FileReadResult bytes = ReadRegularFile(path, kMaxSpriteFileBytes);
      if (!bytes.bytes) {
        Log::Error("sprite " + atlas + "/" + name + " unreadable: " + path + ": " + bytes.error);
        // The reason has just been logged; this keeps LoadSprite from adding a "sprite missing"
        // line.
        entry.missLogged = true;
        break;
      }
      std::optional<ImageSize> size = form.svg ? SvgSize(*bytes.bytes) : PngSize(*bytes.bytes);
      // The limit applies to the pixels in the file, before the density division, so an "@2x"
      // picture of 4096 pixels passes and counts as 2048.
      if (size && (size->width > kMaxSpriteSide || size->height > kMaxSpriteSide)) {
        // Refused here, before anything rasterises it.
        Log::Error("sprite " + atlas + "/" + name + ": declares " + std::to_string(size->width) + " x " +
                   std::to_string(size->height) + " pixels, more than " + std::to_string(kMaxSpriteSide) +
                   " a side: " + path);
        entry.missLogged = true;
        break;
      }
      if (size) {
        // Rounds up: an "@2x" width of 101 gives (101 + 1) / 2 = 51, and a width of 1 stays 1
        // instead of becoming 0. At density 1 nothing changes.
        sprite->width = (size->width + form.density - 1) / form.density;
        sprite->height = (size->height + form.density - 1) / form.density;
      } else {
        // Still usable: the renderer can draw it at the size it decodes to.
        Log::Warning("sprite " + atlas + "/" + name + ": no size in " + path);
      }
      entry.sprite = std::move(sprite);
      break;
    }
  }
  return byName.emplace(name, std::move(entry)).first->second;
}

std::shared_ptr<const Sprite> AssetLoader::LoadSprite(const std::string& atlas, const std::string& name) {
  SpriteEntry& entry = FindSprite(atlas, name);
  if (!entry.sprite && !entry.missLogged) {
    entry.missLogged = true;
    if (!IsSafeName(atlas) || !IsSafeName(name)) {
      Log::Error("refused unsafe sprite name \"" + Printable(atlas) + "\"/\"" + Printable(name) + "\"");
    } else if (!IsDirectory(root_ + "/sprites/" + atlas)) {
      // A missing atlas is a content error; a missing sprite in an atlas is
      // something callers expect and skip.
      Log::Error("sprite atlas missing: " + atlas + " (asked for " + name + ")");
    } else {
      Log::Warning("sprite missing: " + atlas + "/" + name);
    }
  }
  return entry.sprite;
}

// An ordinary miss leaves missLogged false, so a later LoadSprite of the same name still gives its
// one message. An unsafe name is reported even here.
bool AssetLoader::HasSprite(const std::string& atlas, const std::string& name) {
  SpriteEntry& entry = FindSprite(atlas, name);
  if (!entry.sprite && !entry.missLogged && (!IsSafeName(atlas) || !IsSafeName(name))) {
    entry.missLogged = true;
    Log::Error("refused unsafe sprite name \"" + Printable(atlas) + "\"/\"" + Printable(name) + "\"");
  }
  return entry.sprite != nullptr;
}

std::shared_ptr<const AudioClip> AssetLoader::LoadClip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;

  std::shared_ptr<const AudioClip> result;
  if (!IsSafeName(name)) {
    Log::Error("refused unsafe audio clip name \"" + Printable(name) + "\"");
  } else {
    const std::string base = root_ + "/audio/" + name;
    for (const char* ext : {".ogg", ".wav"}) {
      const std::string path = base + ext;
      if (!IsRegularFile(path)) continue;
      auto clip = std::make_shared<AudioClip>();
      clip->name = name;
      clip->path = path;
      // The second character tells the two extensions apart: 'o' in ".ogg", 'w' in ".wav". Without
      // a length the clip is still returned, with length 0.
      auto length = ext[1] == 'o' ? OggLengthOfFile(path) : WavLengthOfFile(path);
      if (length) {
        clip->length = static_cast<float>(*length);
      } else {
        Log::Warning("audio clip " + name + ": no length in " + path);
      }
      result = std::move(clip);
      break;
    }
    if (!result) Log::Warning("audio clip missing: " + name);
  }
  // A null result is stored as well, so the next call neither touches the disk nor logs.
  clips_.emplace(name, result);
  return result;
}

std::shared_ptr<const nlohmann::json> AssetLoader::LoadTemplate(const std::string& name) {
  auto it = templates_.find(name);
  if (it != templates_.end()) return it->second;

  std::shared_ptr<const nlohmann::json> result;
  if (!IsSafeName(name)) {
    Log::Error("refused unsafe template name \"" + Printable(name) + "\"");
  } else {
    const std::string path = root_ + "/templates/" + name + ".json";
    FileReadResult text = ReadRegularFile(path, kMaxTemplateBytes);
    if (!text.bytes) {
      Log::Error(text.missing ? "template missing: " + name + " (" + path + ")"
                              : "template " + name + " unreadable: " + path + ": " + text.error);
    } else {
      // With exceptions off, bad JSON comes back as a discarded value, which has to be tested
      // before use.
      auto parsed = nlohmann::json::parse(*text.bytes, nullptr, /*allow_exceptions=*/false);
      if (parsed.is_discarded()) {
        Log::Error("template " + name + " is not valid JSON: " + path);
      } else {
        result = std::make_shared<const nlohmann::json>(std::move(parsed));
      }
    }
  }
  templates_.emplace(name, result);
  return result;
}

}  // namespace yh
