/*
 * Runs AssetLoader against a real folder tree in the temp directory and checks which file a name
 * resolves to, what size or length comes back, and what is logged when a load fails. The fixture
 * tests write their files first, build a loader on root_, then make their calls, often under a
 * ScopedLogCapture whose lines they count. Loading one name twice is the recurring probe: a
 * success must return the same pointer from the cache, and a failure must not be logged again.
 * Text is read from data, templates from templates, pictures from a folder per atlas under
 * sprites, and clips from audio.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/log/Log.h"

namespace yh {
namespace {

namespace fs = std::filesystem;

// A throwaway asset tree: <tmp>/root holds the assets, <tmp>/outside the
// files an escaping name would reach.
class AssetTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and base_
    // may be taken from pattern only after the call.
    std::string pattern = (fs::temp_directory_path() / "yh-assets-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    root_ = base_ + "/root";
    // Creates root_ itself, so the ".." in the next two names has a real folder to step out of.
    Write("data/.keep", "");
    Write("../outside/secret.json", R"({"secret": true})");
    Write("../outside/sprites/Evil/x.svg", R"(<svg width="1" height="1"/>)");
  }
  void TearDown() override { fs::remove_all(base_); }

  // rel is joined as plain text, so a leading ".." climbs out of root_. Missing parent folders are
  // created, and an existing file is replaced. The temporary stream closes at the end of its
  // statement, so the content is on disk when this returns.
  void Write(const std::string& rel, const std::string& content) {
    fs::path p = fs::u8path(root_ + "/" + rel);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }

  std::string base_, root_;
};

// Names are judged as bytes: separators, a colon, control characters, DEL, the empty name and the
// two dot names are refused, while non-ASCII UTF-8 must pass. Dots inside a longer name, as in
// "a..b", are harmless. The case with an embedded NUL passes its length of 3 explicitly, because
// the literal would otherwise end after "a".
TEST(AssetName, Validation) {
  struct Case {
    std::string name;
    bool safe;
  } cases[] = {
      {"../x", false},       {"a/b", false},     {"/etc/passwd", false}, {"", false},
      {"a\\b", false},       {"..", false},      {".", false},           {"C:x", false},
      {std::string("a\0b", 3), false},           {"tab\there", false},   {"del\x7f", false},
      {"ok_name", true},     {"中文", true},     {"1004", true},         {"WaterPipeSelect0", true},
      {"a..b", true},        {"BGM03", true},    {"门_audio", true},
  };
  for (const Case& c : cases) EXPECT_EQ(AssetLoader::IsSafeName(c.name), c.safe) << '"' << c.name << '"';
}

// Two of the names would lead to files that SetUp really created: "../../outside/secret", taken
// from the data folder, lands on outside/secret.json. A plain missing file would also give an
// empty result, so the "unsafe" error is what proves the name itself was refused.
TEST_F(AssetTree, UnsafeNamesAreRefusedAsMissingWithALogLine) {
  AssetLoader loader(root_);
  struct Case {
    const char* what;
    std::function<bool()> found;
  } cases[] = {
      {"text", [&] { return loader.LoadText("../../outside/secret").has_value(); }},
      {"template", [&] { return loader.LoadTemplate("../../outside/secret") != nullptr; }},
      {"clip", [&] { return loader.LoadClip("/etc/passwd") != nullptr; }},
      {"sprite atlas", [&] { return loader.LoadSprite("../../outside/sprites/Evil", "x") != nullptr; }},
      {"sprite name", [&] { return loader.LoadSprite("Evil", "..\\x") != nullptr; }},
      {"has sprite", [&] { return loader.HasSprite("..", "x"); }},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so one case's error cannot satisfy the check of the next.
    ScopedLogCapture log;
    EXPECT_FALSE(c.found()) << c.what;
    EXPECT_TRUE(log->Contains(LogLevel::Error, "unsafe")) << c.what;
  }
}

TEST_F(AssetTree, SpritesCarryTheirNativeSize) {
  Write("sprites/MapImage/1004.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600"/>)");
  Write("sprites/EventIcon/arrow.svg", R"(<svg viewBox="0 0 96 48"><path d="M0 0"/></svg>)");
  // The first 24 bytes of a PNG: 8 of signature, 4 of chunk length, "IHDR", then width 0x40 = 64
  // and height 0x20 = 32, both big-endian. The length is given because the literal contains NULs.
  // There is no pixel data, so the size has to come from the header alone.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20", 24);
  Write("sprites/ItemIcon/7.png", png + std::string(5, '\0'));
  Write("sprites/NpcImage/老人1.svg", R"(<svg width="300" height="400"/>)");
  // Both kinds present: the rendered picture wins over its vector source.
  Write("sprites/ItemIcon/8.svg", R"(<svg width="11" height="12"/>)");
  Write("sprites/ItemIcon/8.png", png);
  // A rendering at twice the design size counts at half its pixels, and a
  // one-times rendering beside it wins.
  std::string png2x("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\0\0\0\x00\x81", 24);
  // png2x declares 0x100 = 256 by 0x81 = 129 pixels. Halved, that is 128 by 64.5, and the case
  // table expects the odd side rounded up to 65.
  Write("sprites/ItemIcon/9@2x.png", png2x);
  Write("sprites/ItemIcon/9.svg", R"(<svg width="5" height="5"/>)");
  Write("sprites/ItemIcon/10@2x.png", png2x);
  Write("sprites/ItemIcon/10.png", png);

  AssetLoader loader(root_);
  struct Case {
    const char *atlas, *name;
    int w, h;
    // The suffix of the file that must be chosen, which tells apart the candidates sharing one
    // name.
    const char* ext;
  } cases[] = {
      {"MapImage", "1004", 720, 1600, ".svg"}, {"EventIcon", "arrow", 96, 48, ".svg"},
      {"ItemIcon", "7", 64, 32, ".png"},      {"NpcImage", "老人1", 300, 400, ".svg"},
      {"ItemIcon", "8", 64, 32, ".png"},       {"ItemIcon", "9", 128, 65, "@2x.png"},
      {"ItemIcon", "10", 64, 32, ".png"},
  };
  for (const Case& c : cases) {
    auto sprite = loader.LoadSprite(c.atlas, c.name);
    ASSERT_NE(sprite, nullptr) << c.atlas << "/" << c.name;
    EXPECT_EQ(sprite->atlas, c.atlas);
    EXPECT_EQ(sprite->name, c.name);
    EXPECT_EQ(sprite->width, c.w) << c.name;
    EXPECT_EQ(sprite->height, c.h) << c.name;
    EXPECT_TRUE(sprite->path.ends_with(std::string(c.name) + c.ext)) << sprite->path;
    EXPECT_TRUE(fs::exists(fs::u8path(sprite->path)));
    EXPECT_TRUE(loader.HasSprite(c.atlas, c.name));
    // Compares pointers, not contents: a second load must hand back the very same object.
    EXPECT_EQ(loader.LoadSprite(c.atlas, c.name), sprite) << "cached";
  }
}

TEST_F(AssetTree, MissingSpritesLogOnceAndAMissingAtlasIsAnError) {
  // Makes the EventIcon folder exist, so "9999" is a missing picture in a known atlas (a warning),
  // whereas NoSuchAtlas has no folder at all (an error).
  Write("sprites/EventIcon/arrow.svg", R"(<svg width="1" height="1"/>)");
  AssetLoader loader(root_);
  ScopedLogCapture log;
  // Stands for a caller that asks again on every frame: ten failed lookups may leave just one line
  // per name.
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_EQ(loader.LoadSprite("EventIcon", "9999"), nullptr);
    EXPECT_EQ(loader.LoadSprite("NoSuchAtlas", "1"), nullptr);
  }
  EXPECT_EQ(log->Count(LogLevel::Warning), 1);
  EXPECT_EQ(log->Count(LogLevel::Error), 1);
  EXPECT_TRUE(log->Contains(LogLevel::Warning, "EventIcon/9999"));
  EXPECT_TRUE(log->Contains(LogLevel::Error, "NoSuchAtlas"));

  // Asking whether optional art exists is not a content error.
  log->Clear();
  EXPECT_FALSE(loader.HasSprite("EventIcon", "light"));
  EXPECT_TRUE(log->Lines().empty());
}

TEST_F(AssetTree, ClipsCarryTheirLength) {
  // copy_file does not create parent folders.
  fs::create_directories(root_ + "/audio");
  fs::copy_file(YOUHE_SOURCE_DIR "/tests/fixtures/audio/tone_0_75s.ogg", root_ + "/audio/door_audio.ogg");
  // 0.25 s of 8 kHz mono 16-bit silence.
  std::string wav("RIFF\x24\x0f\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\xa0\x0f\0\0", 44);
  // The header declares 0x0fa0 = 4000 data bytes at 0x3e80 = 16000 bytes per second, which gives
  // 0.25 s.
  Write("audio/BGM01.wav", wav + std::string(4000, '\0'));
  // Carries the RIFF and WAVE marks but no readable chunk, so the file is found while its length
  // cannot be worked out.
  Write("audio/broken_audio.wav", "RIFF....WAVEjunk");

  AssetLoader loader(root_);
  auto ogg = loader.LoadClip("door_audio");
  ASSERT_NE(ogg, nullptr);
  EXPECT_EQ(ogg->name, "door_audio");
  EXPECT_TRUE(ogg->path.ends_with("door_audio.ogg"));
  EXPECT_NEAR(ogg->length, 0.75f, 0.001f);
  EXPECT_EQ(loader.LoadClip("door_audio"), ogg) << "cached";

  auto wavClip = loader.LoadClip("BGM01");
  ASSERT_NE(wavClip, nullptr);
  EXPECT_NEAR(wavClip->length, 0.25f, 1e-6f);

  // A clip whose header says nothing is still playable; its length is 0.
  ScopedLogCapture log;
  auto broken = loader.LoadClip("broken_audio");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->length, 0.0f);
  EXPECT_TRUE(log->Contains(LogLevel::Warning, "broken_audio"));

  // Drops the warning about broken_audio, so the count below covers the missing clip alone.
  log->Clear();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(loader.LoadClip("9_audio"), nullptr);
  EXPECT_EQ(log->Lines().size(), 1u);
}

TEST_F(AssetTree, TemplatesAreParsedOnceAndCached) {
  Write("templates/Hanoi.json", R"({"name": "Hanoi", "children": [{"name": "Tower0"}]})");
  // The text stops after a comma, so parsing fails although the file can be read.
  Write("templates/Broken.json", R"({"name": "Broken", )");
  AssetLoader loader(root_);

  auto hanoi = loader.LoadTemplate("Hanoi");
  ASSERT_NE(hanoi, nullptr);
  EXPECT_EQ((*hanoi)["children"][0]["name"], "Tower0");

  // Later changes on disk are not seen until the cache is cleared.
  Write("templates/Hanoi.json", R"({"name": "Changed"})");
  EXPECT_EQ(loader.LoadTemplate("Hanoi"), hanoi);
  loader.ClearCache();
  auto changed = loader.LoadTemplate("Hanoi");
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ((*changed)["name"], "Changed");
  EXPECT_EQ((*hanoi)["name"], "Hanoi") << "a holder keeps its copy";

  ScopedLogCapture log;
  // Six failed lookups leave two errors, one per name: a parse failure is remembered just as a
  // missing file is.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(loader.LoadTemplate("Broken"), nullptr);
    EXPECT_EQ(loader.LoadTemplate("Missing"), nullptr);
  }
  EXPECT_EQ(log->Count(LogLevel::Error), 2);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "Broken"));
  EXPECT_TRUE(log->Contains(LogLevel::Error, "Missing"));
}

TEST_F(AssetTree, TextAssetsReadTheDataFolder) {
  Write("data/MapData.json", "[{\"index\": 1000, \"name\": \"河边\"}]");
  AssetLoader loader(root_);
  auto text = loader.LoadText("MapData");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "[{\"index\": 1000, \"name\": \"河边\"}]");

  ScopedLogCapture log;
  EXPECT_FALSE(loader.LoadText("Tips"));
  // The repeat checks that the failure is remembered, since the count below allows one error for
  // both calls.
  EXPECT_FALSE(loader.LoadText("Tips"));
  EXPECT_EQ(log->Count(LogLevel::Error), 1);
  EXPECT_TRUE(log->Contains("Tips"));
}

// What a broken disk or a hostile package can put where a data file, a
// template or a picture should be: each is refused promptly with an error
// that names the file, never a hang or the machine's memory.
TEST_F(AssetTree, OnlyRegularFilesOfBoundedSizeAreRead) {
  // make plants the bad entry at a given path, and why is the text the error must carry after the
  // file's relative name.
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    const char* why;
  };
  // Opening a fifo for reading blocks until a writer appears, so the loader has to look at the
  // file type before it opens anything.
  auto fifo = [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
  auto folder = [](const std::string& p) { fs::create_directories(p); };
  // The link leads to a device that never reaches its end, so reading until end of file would not
  // finish.
  auto zeros = [](const std::string& p) { fs::create_symlink("/dev/zero", p); };
  // Returns a maker bound to one size. The table passes the limit plus one, the smallest size that
  // must be refused.
  auto huge = [](size_t bytes) {
    return [bytes](const std::string& p) {
      std::ofstream(p, std::ios::binary) << "{}";
      fs::resize_file(p, bytes);  // sparse: costs no disk
    };
  };
  const Case cases[] = {
      {"folder", folder, "not a regular file"},
      {"fifo", fifo, "not a regular file"},
      {"link to /dev/zero", zeros, "not a regular file"},
      {"too large", huge(AssetLoader::kMaxDataFileBytes + 1), "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty root, because mkfifo and create_symlink fail on a path that
    // already exists. The .keep files then recreate the parent folders the makers rely on.
    fs::remove_all(root_);
    Write("data/.keep", "");
    Write("templates/.keep", "");
    Write("sprites/Map/.keep", "");
    c.make(root_ + "/data/MapData.json");
    c.make(root_ + "/templates/Panel.json");
    c.make(root_ + "/sprites/Map/1.svg");
    // A new loader per case, since failures are remembered per name and the names repeat.
    AssetLoader loader(root_);
    ScopedLogCapture log;
    EXPECT_FALSE(loader.LoadText("MapData"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "data/MapData.json: " + std::string(c.why)));
    EXPECT_EQ(loader.LoadTemplate("Panel"), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "templates/Panel.json: " + std::string(c.why)));
    // Wrapped in std::string because comparing two char pointers would compare addresses.
    if (std::string(c.what) == "too large") {  // the others are not files at all: simply no sprite
      EXPECT_EQ(loader.LoadSprite("Map", "1"), nullptr);
      EXPECT_TRUE(log->Contains(LogLevel::Error, "sprites/Map/1.svg: " + std::string(c.why)));
    }
  }
}

// One oversized side is enough: "wide" is only 10 high, but its viewBox makes it 5000 wide, past
// the 4096 limit. "fine" shows that an ordinary tall picture of 720 by 1600 still loads.
TEST_F(AssetTree, APictureDeclaringAHugeRasterIsRefusedBeforeItIsDrawn) {
  Write("sprites/Map/huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000"/>)");
  Write("sprites/Map/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 5000 10"/>)");
  Write("sprites/Map/fine.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600"/>)");
  AssetLoader loader(root_);
  ScopedLogCapture log;
  EXPECT_EQ(loader.LoadSprite("Map", "huge"), nullptr);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "sprite Map/huge: declares 100000 x 100000 pixels, more than 4096 a side"));
  EXPECT_EQ(loader.LoadSprite("Map", "wide"), nullptr);
  // A repeat of a refused name, so three refused lookups must still add up to two errors.
  EXPECT_EQ(loader.LoadSprite("Map", "huge"), nullptr);
  EXPECT_EQ(log->Count(LogLevel::Error), 2) << "each refusal is logged once";
  ASSERT_NE(loader.LoadSprite("Map", "fine"), nullptr);
  EXPECT_EQ(loader.LoadSprite("Map", "fine")->width, 720);
}

}  // namespace
}  // namespace yh
