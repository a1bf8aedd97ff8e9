/*
 * Checks how the game's texts are looked up in another language, with the Chinese text in the code
 * or template as the fallback. The tests write interface.json and content.json into a temporary
 * folder, load them with SetLanguage into the one Strings instance, then read texts through
 * UiText, Content or a built template. Because that instance is shared by the whole process, the
 * fixture resets it after each test, before it deletes the folders the test made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/lang/Strings.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "support/Harness.h"

namespace yh {
namespace {

namespace fs = std::filesystem;

class StringsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Strings::Instance().Reset();
    // A test that calls Folder() in a loop lists the same path several times; remove_all does
    // nothing for a path that is already gone.
    for (auto& d : made_) fs::remove_all(d);
  }
  static void Write(const fs::path& p, const std::string& text) {
    // An ofstream does not create missing folders, so the parents come first. The temporary stream
    // closes at the end of its statement, so the text is in the file before SetLanguage reads it.
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // The name comes from the run's seed and the current test, so each call within one test gives
  // the same path. Whatever an earlier call left there is deleted first, and the folder itself
  // appears only with the first Write.
  fs::path Folder() {
    auto dir = fs::temp_directory_path() /
               ("youhe-strings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    made_.push_back(dir);
    return dir;
  }
  std::vector<fs::path> made_;
};

// The list is in order of preference and the first offered language wins: {"fr", "zh_TW"} passes
// over fr and gives zh. Case does not matter, and both "-" and "_" may end the language code.
TEST_F(StringsTest, LocalesPickAnOfferedLanguageElseChinese) {
  struct Case {
    std::vector<std::string> locales;
    const char* want;
  } cases[] = {
      {{}, "zh"},
      {{"en_GB"}, "en"},
      {{"en-US", "zh_CN"}, "en"},
      {{"fr", "zh_TW"}, "zh"},
      {{"de", "EN"}, "en"},
      {{"fr", "it"}, "zh"},
      {{"english"}, "zh"},  // not a language code: no guess
  };
  for (const auto& c : cases) EXPECT_EQ(Strings::FromLocales(c.locales), c.want) << ::testing::PrintToString(c.locales);
}

TEST_F(StringsTest, ATranslatedTextReplacesTheChineseAndAMissingOneKeepsIt) {
  auto dir = Folder();
  Write(dir / "interface.json", R"({"title.start": "Start", "title.empty": ""})");
  Write(dir / "content.json",
        R"({"DialogData": {"1300": ["Dad's phone."]}, "Item": {"2": ["Pliers", "", "Cut the chain."]},
            "speakers": {"周远": "Zhou Yuan"}})");
  Strings& s = Strings::Instance();
  // Read before the load, so the test asks only that the number grows, not by how much.
  const auto before = s.Revision();
  ASSERT_TRUE(s.SetLanguage("en", dir.string()));
  EXPECT_EQ(s.Language(), "en");
  EXPECT_GT(s.Revision(), before);
  EXPECT_EQ(UiText("title.start", "开始游戏"), "Start");
  EXPECT_EQ(UiText("title.empty", "删除存档"), "删除存档");  // an empty translation is no translation
  EXPECT_EQ(UiText("title.other", "返回"), "返回");
  // The arguments are table, record, field index and the Chinese fallback. The number 1300 finds
  // the JSON key "1300"; a record named by text, like the speaker below, is looked up the same
  // way.
  EXPECT_EQ(s.Content("DialogData", 1300, 0, "……爸的手机。"), "Dad's phone.");
  EXPECT_EQ(s.Content("DialogData", 1301, 0, "今晚头七。"), "今晚头七。");
  EXPECT_EQ(s.Content("Item", 2, 0, "铁钳"), "Pliers");
  // Field 1 is "" in the table, so this field alone falls back while fields 0 and 2 stay
  // translated. Empty strings in the table hold the place of untranslated fields.
  EXPECT_EQ(s.Content("Item", 2, 1, "爸的铁钳。"), "爸的铁钳。");
  EXPECT_EQ(s.Content("Item", 2, 2, "绞断"), "Cut the chain.");
  // The record has three fields, so index 5 must give the fallback and not read past the end.
  EXPECT_EQ(s.Content("Item", 2, 5, "past the fields"), "past the fields");
  EXPECT_EQ(s.Content("speakers", "周远", 0, "周远"), "Zhou Yuan");

  // Chinese needs no folder, and switching to it must drop the English entries loaded above.
  ASSERT_TRUE(s.SetLanguage("zh", ""));
  EXPECT_EQ(UiText("title.start", "开始游戏"), "开始游戏");
  EXPECT_EQ(s.Content("DialogData", 1300, 0, "……爸的手机。"), "……爸的手机。");
}

TEST_F(StringsTest, ABrokenOrMissingTableKeepsTheLanguageThatWorks) {
  struct Case {
    const char* name;
    const char* interface;  // nullptr: no file
    const char* content;
    const char* logged;
  } cases[] = {
      {"no file", nullptr, "{}", "interface.json"},
      {"not JSON", "{\"a.b\": ", "{}", "not a JSON object"},
      {"a number for a text", R"({"a.b": 3})", "{}", "\"a.b\" is not a text"},
      {"a table not an object", "{}", R"({"DialogData": [1]})", "not an object of records"},
      {"a field not a text", "{}", R"({"Item": {"2": ["a", 4]}})", "Item 2: a field is not a text"},
  };
  // No case loads, so each one must leave zh in force for the next. Only one of the two files is
  // bad in a case, which ties the warning to that file.
  for (const auto& c : cases) {
    test::Harness h;
    auto dir = Folder();
    if (c.interface) Write(dir / "interface.json", c.interface);
    Write(dir / "content.json", c.content);
    EXPECT_FALSE(Strings::Instance().SetLanguage("en", dir.string())) << c.name;
    EXPECT_EQ(Strings::Instance().Language(), "zh") << c.name;
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, c.logged)) << c.name;
  }
  test::Harness h;
  EXPECT_FALSE(Strings::Instance().SetLanguage("xx", ""));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "\"xx\" is not offered"));
}

// A template's Chinese text is an interface string by the template's name and
// the node's path, translated when built and again when the language changes,
// unless the code has written the text since.
TEST_F(StringsTest, TemplateTextsAreKeyedByPathAndFollowTheLanguage) {
  auto dir = Folder();
  Write(dir / "interface.json",
        R"({"Menu/Panel/Start/Label": "Start", "Menu/Panel/Quit/Label": "Quit", "Menu/Panel/Score": "never"})");
  Write(dir / "content.json", "{}");
  test::Harness h;
  // The root node is called MenuRoot, yet the keys begin with "Menu": the name given to
  // Instantiate is what counts. The language is set before the tree is built, so the labels are
  // already English when first read.
  auto tree = nlohmann::json::parse(R"({"name": "MenuRoot", "children": [{"name": "Panel", "children": [
      {"name": "Start", "children": [{"name": "Label", "components": [{"type": "Text", "text": "开始游戏"}]}]},
      {"name": "Quit", "children": [{"name": "Label", "components": [{"type": "Text", "text": "退出"}]}]},
      {"name": "Score", "components": [{"type": "Text", "text": "00:00"}]}]}]})");
  ASSERT_TRUE(Strings::Instance().SetLanguage("en", dir.string()));
  Node* menu = h.Instantiate(tree, nullptr, "Menu");
  ASSERT_NE(menu, nullptr);
  auto text = [&](const char* path) { return menu->FindPath(path)->Get<Text>(); };
  EXPECT_EQ(text("Panel/Start/Label")->text, "Start");
  EXPECT_EQ(text("Panel/Start/Label")->textKey, "Menu/Panel/Start/Label");
  EXPECT_EQ(text("Panel/Score")->text, "00:00");  // no Chinese: nothing to translate
  EXPECT_TRUE(text("Panel/Score")->textKey.empty());

  text("Panel/Quit/Label")->text = "3 left";  // the code's own text now
  ASSERT_TRUE(Strings::Instance().SetLanguage("zh", ""));
  // The built tree is refreshed by this call. Start gets its Chinese back although zh was loaded
  // without a table.
  RetranslateTexts(*menu);
  EXPECT_EQ(text("Panel/Start/Label")->text, "开始游戏");
  EXPECT_EQ(text("Panel/Quit/Label")->text, "3 left");
}

}  // namespace
}  // namespace yh
