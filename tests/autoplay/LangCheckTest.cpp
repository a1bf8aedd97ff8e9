// The language check on a small fixture written to a scratch folder: what a
// translation lacks or has over, hint pages and placeholders that differ, and
// texts that fit their boxes only shrunk, or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "autoplay/LangCheck.h"
#include "engine/text/FontMetrics.h"

namespace yh {
namespace {

namespace fs = std::filesystem;

// Every character half an em wide (one em for CJK); lines 1.25 em apart.
class FakeFont : public FontMetrics {
 public:
  float Advance(char32_t cp, float size, FontStyle) const override { return cp >= 0x2E80 ? size : size * 0.5f; }
  float LineHeight(float size) const override { return size * 1.25f; }
  float Ascent(float size) const override { return size; }
};

class LangCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("youhe-langcheck-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
             std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root_);
    // A dialogue box of 200 x 60 at 20 px (three lines of ten at the middle size).
    Write("templates/Game.json", R"({"name": "Game", "children": [{"name": "DialogPanel", "children": [
        {"name": "DialogText", "size": [200, 60], "components": [{"type": "Text", "text": "", "fontSize": 20,
         "readingScale": true}]}]}]})");
    Write("templates/Menu.json", R"({"name": "MenuRoot", "children": [
        {"name": "Start", "size": [100, 30], "components": [{"type": "Text", "text": "开始", "fontSize": 20}]},
        {"name": "Wait", "size": [200, 30], "components": [{"type": "Text", "text": "{n} 秒", "fontSize": 20}]}]})");
    Write("data/DialogData.json", R"({"1": {"talkName": "", "dialogText": "一"}, "2": {"talkName": "", "dialogText": "二"},
        "3": {"talkName": "", "dialogText": "三"}})");
    Write("data/Item.json", R"({"5": {"name": "铁钳", "description": "爸的铁钳。", "tips": "绞断铁链。"}})");
    Write("data/Tips.json", R"({"7": {"title": "柴房|厨房"}})");
    Write("data/lang/zh/interface.json", R"({"Menu/Start": "开始", "Menu/Wait": "{n} 秒", "ad.loading": "加载中"})");
    Write("data/lang/en/interface.json",
          R"({"Menu/Start": "Begin the long night", "Menu/Wait": "Wait a moment", "old.id": "Gone"})");
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << text;
  }
  std::vector<LangFinding> Check(const std::string& language = "en") {
    LangCheckOptions o;
    o.assetRoot = (root_).string();
    o.dataDir = (root_ / "data").string();
    o.language = language;
    return CheckLanguage(o, font_);
  }
  static bool Has(const std::vector<LangFinding>& f, const std::string& code, const std::string& where) {
    for (auto& x : f)
      if (x.code == code && x.where == where) return true;
    return false;
  }

  fs::path root_;
  FakeFont font_;
};

TEST_F(LangCheckTest, ReportsWhatATranslationLacksOrHasOver) {
  Write("data/lang/en/content.json", R"({"DialogData": {"1": ["One."], "2": [""], "9": ["Nine."]},
      "Item": {"5": ["Pliers", "", "Cut the chain."]}, "Tips": {"7": ["The woodshed"]}})");
  auto f = Check();
  const std::pair<const char*, const char*> expected[] = {
      {"L001", "interface ad.loading"}, {"L002", "interface old.id"}, {"L004", "interface Menu/Wait"},
      {"L001", "DialogData 2"},         {"L001", "DialogData 3"},     {"L002", "DialogData 9"},
      {"L001", "Item 5"},               {"L003", "Tips 7"},
  };
  for (auto& [code, where] : expected) EXPECT_TRUE(Has(f, code, where)) << code << " " << where << "\n"
                                                                         << FormatLangFindings("en", f);
  EXPECT_FALSE(Has(f, "L001", "DialogData 1"));
  EXPECT_FALSE(Has(f, "L001", "interface Menu/Start"));
}

TEST_F(LangCheckTest, ATextThatFitsOnlyShrunkIsNamedWithItsSizeAndOneThatNeverFitsApart) {
  // Sixty letters on a 100 x 30 button take four lines even at half size;
  // eight short words in the dialogue box take two lines at the middle size
  // and three, too tall, at the large one.
  Write("data/lang/en/interface.json",
        R"({"Menu/Start": "one two three four five six seven eight nine ten eleven twelve", "Menu/Wait": "{n} s"})");
  Write("data/lang/en/content.json", R"({"DialogData": {"1": ["aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa"],
      "2": ["Two."], "3": ["Three."]}, "Item": {"5": ["P", "D", "T"]}, "Tips": {"7": ["A", "B"]}})");
  auto f = Check();
  EXPECT_TRUE(Has(f, "L102", "interface Menu/Start")) << FormatLangFindings("en", f);
  int line1 = 0;
  for (auto& x : f)
    if (x.where == "DialogData 1") {
      ++line1;
      EXPECT_EQ(x.code, "L101");
      EXPECT_NE(x.message.find("at the large size"), std::string::npos) << x.message;
    }
  EXPECT_EQ(line1, 1) << FormatLangFindings("en", f);

  // The source language is measured too, and has nothing to lack.
  auto zh = Check("zh");
  for (auto& x : zh) EXPECT_TRUE(x.code == "L101" || x.code == "L102") << x.code << " " << x.where;
}

TEST_F(LangCheckTest, AnUnreadableTableIsOneFindingAndNothingElse) {
  Write("data/lang/en/content.json", "{\"DialogData\": ");
  auto f = Check();
  ASSERT_EQ(f.size(), 1u) << FormatLangFindings("en", f);
  EXPECT_EQ(f[0].code, "L000");
}

}  // namespace
}  // namespace yh
