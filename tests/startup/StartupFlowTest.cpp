// From launch to the game and back: the agreement, the loading bar, Start
// with and without a save, the chapter choice, Delete, a corrupt save and the
// return after an ending.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "StartupFixture.h"
#include "engine/core/DataDir.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Clock.h"
#include "stage/StageManager.h"
#include "state/ChapterStarts.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/SaveString.h"
#include "support/Busy.h"
#include "ui/AudioController.h"
#include "ui/MainPanel.h"
#include "ui/Toast.h"
#include "engine/bus/Bus.h"
#include "game/BackKey.h"

namespace yh::test {
namespace {

constexpr const char* kPanel = "Splash/AgreementPanel";
constexpr const char* kYes = "Splash/AgreementPanel/Panel/YBtn";
constexpr const char* kNo = "Splash/AgreementPanel/Panel/NBtn";
constexpr const char* kStart = "Title/LoadingData/StartButton";
constexpr const char* kDelete = "Title/LoadingData/DeleteDataButton";
constexpr const char* kChoice = "Title/LoadingData/ChooseChapter";

TEST_F(StartupTest, FirstLaunchWaitsForTheAgreementAndLaterLaunchesSkipIt) {
  Launch();
  EXPECT_EQ(SceneIndex(), kSplashSceneIndex);
  EXPECT_TRUE(Active(kPanel));
  Advance(5.0f);  // nothing goes on by itself
  EXPECT_EQ(SceneIndex(), kSplashSceneIndex);
  EXPECT_FALSE(prefs.HasKey("Agreement"));

  ASSERT_TRUE(Tap(kYes));
  EXPECT_EQ(prefs.GetString("Agreement"), "ture");
  EXPECT_FALSE(Active(kPanel));
  Advance(1.9f);
  EXPECT_EQ(SceneIndex(), kSplashSceneIndex) << "the title comes 2 s after accepting";
  ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kTitleSceneIndex; }, 0.3f));
  EXPECT_TRUE(Active("Title/LoadingData/Agreement/AgreementToggle/Mark")) << "the toggle shows the acceptance";

  Launch();
  EXPECT_FALSE(Active(kPanel));
  EXPECT_TRUE(AdvanceUntil([&] { return SceneIndex() == kTitleSceneIndex; }, 0.2f));
}

TEST_F(StartupTest, DecliningTheAgreementQuitsAndStoresNothing) {
  Launch();
  ASSERT_TRUE(Tap(kNo));
  EXPECT_TRUE(app->QuitRequested());
  EXPECT_FALSE(prefs.HasKey("Agreement"));
  Advance(3.0f);
  EXPECT_EQ(SceneIndex(), kSplashSceneIndex);
}

TEST_F(StartupTest, TheLoadingBarRunsItsValuesInOrderThenOffersStart) {
  prefs.SetString("Agreement", "ture");
  Launch();
  std::vector<std::string> shown;
  auto* text = static_cast<Text*>(nullptr);
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        if (!text)
          if (Node* n = Find("Title/LoadingData/StateText")) text = n->Get<Text>();
        if (text && (shown.empty() || shown.back() != text->text)) shown.push_back(text->text);
        return Active(kStart);
      },
      6.0f));
  EXPECT_EQ(shown, (std::vector<std::string>{"0%", "20%", "30%", "45%", "65%", "70%", "72%", "76%", "82%", "87%", "89%",
                                             "90%", "92%"}));
  EXPECT_FALSE(Active(kDelete)) << "a first launch has nothing to delete";
  EXPECT_FALSE(Active("Title/LoadingData/LoadingBar"));
  EXPECT_FALSE(Active("Title/LoadingData/StateText"));
  EXPECT_FLOAT_EQ(Find("Title/LoadingData/LoadingBar/Fill")->Get<Image>()->fillAmount, 1.0f);
  EXPECT_NE(std::find(stats->Events().begin(), stats->Events().end(), CaptureStatistics::Record{"On_Enter_Game", ""}),
            stats->Events().end());
  EXPECT_FALSE(Active(kChoice));
}

// Delete is offered only when something is stored that it would clear, and
// goes once it has cleared it.
TEST_F(StartupTest, DeleteIsOfferedOnlyWhenSomethingIsStored) {
  struct Case {
    const char* what;
    const char* save;
    int unlock2;
    bool offered;
  };
  for (Case c : {Case{"first launch", "", 0, false}, Case{"a save", kChapter2Start, 0, true},
                 Case{"an unlocked chapter, no save", "", 1, true}}) {
    SCOPED_TRACE(c.what);
    prefs.DeleteAll();
    if (*c.save) prefs.SetString("TempData", c.save);
    if (c.unlock2) prefs.SetInt("unlockChapter02", 1);
    LaunchToTitleReady();
    EXPECT_EQ(Active(kDelete), c.offered);
    if (!c.offered) continue;
    ASSERT_TRUE(Tap(kDelete));
    ASSERT_TRUE(Tap("Title/LoadingData/DeleteDataWarming/Panel/DeleteDataConfirm"));
    Advance(0.3f);
    EXPECT_FALSE(Active(kDelete)) << "nothing is left to delete";
    EXPECT_TRUE(Active(kStart));
  }
}

TEST_F(StartupTest, StartWithASaveEntersTheGameWithThatState) {
  prefs.SetString("TempData", kChapter2Start);
  LaunchToTitleReady();
  ASSERT_TRUE(Tap(kStart));
  EXPECT_FALSE(Active("Title/LoadingData")) << "the title panel hides at once";
  EXPECT_EQ(SceneIndex(), kTitleSceneIndex) << "the game scene waits for the mask";
  ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kGameSceneIndex; }, 2.0f));
  EXPECT_EQ(Find("Title"), nullptr);
  EXPECT_NE(Find("Game/Stage"), nullptr);
  EXPECT_EQ(GameManager::playerInfo.mapIndex, 2020);
  EXPECT_NE(std::find(stats->Events().begin(), stats->Events().end(), CaptureStatistics::Record{"Start_Game", ""}),
            stats->Events().end());
}

// Chapter 1 is always offered; 2 and 3 by their unlock keys, and a locked
// card takes no tap.
TEST_F(StartupTest, StartWithoutASaveOffersTheUnlockedChapters) {
  struct Case {
    int unlock2, unlock3;
  };
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{1, 1}, Case{0, 1}}) {
    SCOPED_TRACE(testing::Message() << "unlockChapter02=" << c.unlock2 << " unlockChapter03=" << c.unlock3);
    prefs.DeleteAll();
    prefs.SetInt("unlockChapter02", c.unlock2);
    prefs.SetInt("unlockChapter03", c.unlock3);
    LaunchToTitleReady();
    ASSERT_TRUE(Tap(kStart));
    EXPECT_TRUE(Active(kChoice));
    EXPECT_EQ(SceneIndex(), kTitleSceneIndex);
    EXPECT_TRUE(Active("Title/LoadingData/ChooseChapter/Chapter01"));
    EXPECT_EQ(Active("Title/LoadingData/ChooseChapter/Chapter02"), c.unlock2 == 1);
    EXPECT_EQ(Active("Title/LoadingData/ChooseChapter/Chapter02Lock"), c.unlock2 != 1);
    EXPECT_EQ(Active("Title/LoadingData/ChooseChapter/Chapter03"), c.unlock3 == 1);
    EXPECT_EQ(Active("Title/LoadingData/ChooseChapter/Chapter03Lock"), c.unlock3 != 1);
    if (c.unlock2 != 1) {
      log->Clear();
      ASSERT_TRUE(Tap("Title/LoadingData/ChooseChapter/Chapter02Lock"));
      EXPECT_EQ(Toast::CountShown(E()), 1) << "a locked card says why";
      EXPECT_TRUE(log->Contains("通关第一章后解锁"));
      Advance(1.0f);
      EXPECT_EQ(prefs.GetString("TempData"), "") << "a locked card starts nothing";
      EXPECT_EQ(SceneIndex(), kTitleSceneIndex);
    }
  }
}

TEST_F(StartupTest, TheChapterChoiceCanBeLeftAndOpenedAgain) {
  LaunchToTitleReady();
  ASSERT_TRUE(Tap(kStart));
  ASSERT_TRUE(Active(kChoice));
  ASSERT_TRUE(Tap("Title/LoadingData/ChooseChapter/ChooseChapterBack"));
  Advance(0.5f);
  EXPECT_FALSE(Active(kChoice));
  EXPECT_EQ(prefs.GetString("TempData"), "") << "leaving the choice creates nothing";
  // Start still works after coming back.
  ASSERT_TRUE(Tap(kStart));
  EXPECT_TRUE(Active(kChoice));
  ASSERT_TRUE(Tap("Title/LoadingData/ChooseChapter/Chapter01"));
  Advance(2.0f);
  EXPECT_NE(prefs.GetString("TempData"), "");
}

TEST_F(StartupTest, ChoosingAChapterStoresItsStartAndEntersTheGame) {
  struct Case {
    const char* button;
    int map, hp;
  };
  for (Case c : {Case{"Chapter01", 1000, 5}, Case{"Chapter02", 2020, 5}, Case{"Chapter03", 3000, 3}}) {
    SCOPED_TRACE(c.button);
    prefs.DeleteAll();
    prefs.SetInt("unlockChapter02", 1);
    prefs.SetInt("unlockChapter03", 1);
    LaunchToTitleReady();
    ASSERT_TRUE(Tap(kStart));
    ASSERT_TRUE(Tap(std::string(kChoice) + "/" + c.button));
    EXPECT_TRUE(Active("Title/LoadingData/CreateSaveData"));
    ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kGameSceneIndex; }, 2.0f));
    EXPECT_EQ(GameManager::playerInfo.mapIndex, c.map);
    EXPECT_EQ(GameManager::playerInfo.selfHp, c.hp);
    EXPECT_EQ(prefs.GetString("TempData"), DataLoader::DataStr);
    EXPECT_FALSE(DataLoader::DataStr.empty());
  }
}

TEST_F(StartupTest, DeleteAsksFirstThenClearsEverythingAndStartOffersTheChapters) {
  prefs.SetString("TempData", kChapter2Start);
  prefs.SetInt("unlockChapter02", 1);
  LaunchToTitleReady();

  ASSERT_TRUE(Tap(kDelete));
  EXPECT_TRUE(Active("Title/LoadingData/DeleteDataWarming"));
  ASSERT_TRUE(Tap("Title/LoadingData/DeleteDataWarming/Panel/DeleteDataCancel"));
  EXPECT_FALSE(Active("Title/LoadingData/DeleteDataWarming"));
  EXPECT_EQ(prefs.GetString("TempData"), kChapter2Start);

  ASSERT_TRUE(Tap(kDelete));
  ASSERT_TRUE(Tap("Title/LoadingData/DeleteDataWarming/Panel/DeleteDataConfirm"));
  EXPECT_FALSE(Active("Title/LoadingData/DeleteDataWarming"));
  EXPECT_EQ(prefs.GetString("TempData"), "");
  EXPECT_FALSE(prefs.HasKey("Agreement"));
  EXPECT_FALSE(prefs.HasKey("unlockChapter02"));
  EXPECT_FALSE(Find(kStart)->Get<Button>()->interactable) << "Start waits until the store is cleared";
  Advance(0.25f);
  EXPECT_TRUE(Find(kStart)->Get<Button>()->interactable);

  ASSERT_TRUE(Tap(kStart));
  EXPECT_TRUE(Active(kChoice));
  EXPECT_EQ(SceneIndex(), kTitleSceneIndex);
  EXPECT_TRUE(Active("Title/LoadingData/ChooseChapter/Chapter02")) << "the unlock read at launch holds until a restart";

  // The next launch asks for the agreement again and has nothing unlocked.
  Launch();
  EXPECT_TRUE(Active(kPanel));
}

TEST_F(StartupTest, AnUnreadableSaveShowsTheWarningAndStartsOver) {
  prefs.SetString("TempData", "0000100012");  // cut short
  prefs.SetInt("unlockChapter03", 1);
  LaunchToTitleReady();
  EXPECT_TRUE(Active("Title/LoadingData/WarningText"));
  EXPECT_EQ(prefs.GetString("TempData"), kNewGameSave);
  EXPECT_EQ(prefs.GetInt("unlockChapter03"), 1);
  EXPECT_EQ(GameManager::playerInfo.mapIndex, 1000);
}

// A data file with a fault used to stop the loading bar with nothing on
// screen and no way out.
TEST_F(StartupTest, BrokenContentShowsWhereAndWhyAndLetsThePlayerQuit) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("youhe-broken-content-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(std::string(YOUHE_SOURCE_DIR) + "/tests/fixtures/content/small", dir);
  {
    std::ifstream in(dir / "MapEvent.json");
    nlohmann::json events = nlohmann::json::parse(in);
    events.begin().value()["showPos"] = "5";
    std::ofstream(dir / "MapEvent.json") << events.dump(1);
  }
  const std::string record = [&] {
    std::ifstream in(dir / "MapEvent.json");
    return nlohmann::json::parse(in).begin().key();
  }();
  contentDir = dir.string();
  prefs.SetString("Agreement", "ture");
  Launch();
  ASSERT_TRUE(AdvanceUntil([&] { return Active("Title/ContentError"); }, 6.0f)) << "no error screen";
  EXPECT_FALSE(Active("Title/LoadingData/StartButton"));
  auto text = [&](const char* path) {
    Node* n = Find(path);
    Text* t = n ? n->Get<Text>() : nullptr;
    return t ? t->text : std::string();
  };
  // The words sit in the framed panel the other dialogs use, not bare on black.
  Node* panel = Find("Title/ContentError/Panel");
  ASSERT_TRUE(panel);
  auto* frame = panel->Get<Image>();
  ASSERT_TRUE(frame && frame->sprite) << "the panel draws its frame";
  EXPECT_FALSE(log->Contains(LogLevel::Error, "数据错误界面（ContentError）缺少"));
  EXPECT_EQ(text("Title/ContentError/Panel/Where"), "文件：MapEvent.json\n记录：" + record + "\n字段：showPos");
  EXPECT_EQ(text("Title/ContentError/Panel/Reason"), "原因：\"5\" has 1 part, needs 2 (x,y)");
  EXPECT_TRUE(log->Contains(LogLevel::Error, "MapEvent: record " + record + ": key \"showPos\""));
  EXPECT_TRUE(log->Contains(LogLevel::Error, "游戏数据出错，无法继续。文件：MapEvent.json"));
  EXPECT_FALSE(app->QuitRequested());
  ASSERT_TRUE(Tap("Title/ContentError/Panel/QuitButton"));
  EXPECT_TRUE(app->QuitRequested());
  app.reset();
  fs::remove_all(dir);
}

std::string ToastText(Engine& e) {
  Node* n = e.Root().FindPath("Toast/Text");
  Text* t = n ? n->Get<Text>() : nullptr;
  return t ? t->text : std::string();
}

// A store that will not keep anything (read-only, a folder not the
// player's) is said on screen at start; a write that fails mid-play (a full
// disk) is said once, not at every save.
TEST_F(StartupTest, ThePlayerIsToldOnceWhenProgressCannotBeKept) {
  prefs.SetDurable(false);
  LaunchToTitleReady();
  EXPECT_TRUE(log->Contains(LogLevel::Warning, "偏好存储不会保留进度"));
  prefs.SetDurable(true);

  log->Clear();
  Launch();  // a sound store: nothing to say
  Advance(1.0f);
  EXPECT_EQ(Toast::CountShown(E()), 0);

  prefs.SetString("TempData", kChapter2Start);
  LaunchToTitleReady();
  ASSERT_TRUE(Tap(kStart));
  ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kGameSceneIndex; }, 2.0f));
  Advance(3.0f);
  prefs.SetFailWrites(true);  // the disk fills up
  GameManager::Instance->SaveData();
  EXPECT_EQ(Toast::CountShown(E()), 1);
  EXPECT_EQ(ToastText(E()), DataLoader::kWriteFailedText);
  GameManager::Instance->SaveData();
  GameManager::Instance->SaveData();
  EXPECT_EQ(Toast::CountShown(E()), 1) << "told once";
  Advance(3.0f);
  GameManager::Instance->SaveData();
  EXPECT_EQ(Toast::CountShown(E()), 0) << "and not again later";
}

TEST_F(StartupTest, AStoreThatWillNotKeepProgressSaysSoOnTheTitle) {
  prefs.SetDurable(false);
  prefs.SetString("Agreement", "ture");
  Launch();
  ASSERT_TRUE(AdvanceUntil([&] { return Toast::CountShown(E()) == 1; }, 6.0f));
  EXPECT_EQ(ToastText(E()), DataLoader::kNotKeptText);
  EXPECT_EQ(SceneIndex(), kTitleSceneIndex);
}

// Two games on one data folder used to overwrite each other's progress.
TEST_F(StartupTest, ASecondGameOnTheFolderAsksAndThenSavesNothing) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("youhe-two-games-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::permissions(dir, fs::perms::owner_all);
  { SqlitePrefs(DataDir::Open(dir.string()).PrefsFile()).SetString("TempData", kChapter2Start); }
  DataDirLock firstGame(dir.string());
  ASSERT_TRUE(firstGame.Locked());
  auto launch = [&] {
    app.reset();
    GameOptions o;
    o.assetsDir = std::string(YOUHE_SOURCE_DIR) + "/assets";
    o.contentDir = std::string(YOUHE_SOURCE_DIR) + "/tests/fixtures/content/small";
    o.dataDir = dir.string();
    o.stats = false;
    o.standInAds = false;
    app = std::make_unique<GameApp>(o);
    app->GetEngine().Templates().AddInline(
        "Game", nlohmann::json::parse(R"({"name": "Game", "size": [720, 1600], "children": [{"name": "Stage"}]})"));
    ASSERT_TRUE(app->Start());
  };

  launch();
  EXPECT_TRUE(app->AnotherGameRunning());
  ASSERT_TRUE(Active("AlreadyRunning"));
  EXPECT_EQ(Find("Splash"), nullptr) << "nothing starts before the player chooses";
  ASSERT_TRUE(Tap("AlreadyRunning/Panel/QuitButton"));
  EXPECT_TRUE(app->QuitRequested());

  launch();
  ASSERT_TRUE(Tap("AlreadyRunning/Panel/ContinueButton"));
  Advance(0.1f);
  EXPECT_EQ(Find("AlreadyRunning"), nullptr);
  EXPECT_EQ(SceneIndex(), kSplashSceneIndex);
  EXPECT_EQ(app->GetPrefs().GetString("TempData"), kChapter2Start) << "the save is read";
  EXPECT_FALSE(app->GetPrefs().Durable());
  app->GetPrefs().SetString("TempData", kNewGameSave);
  app.reset();
  EXPECT_EQ(SqlitePrefs((dir / "prefs.sqlite").string()).GetString("TempData"), kChapter2Start)
      << "the first game's progress is untouched";
  fs::remove_all(dir);
}

// Everything of the title scene that must exist once: the game manager and
// the music player (with its audio controller).
struct KeptCounts {
  int gameManagers = 0, musicPlayers = 0, audioControllers = 0;
};
void Count(const Node& n, KeptCounts& c) {
  if (n.IsDestroyed()) return;
  if (n.Get<GameManager>()) ++c.gameManagers;
  if (n.Name() == "BGMPlayer") ++c.musicPlayers;
  if (n.Get<AudioController>()) ++c.audioControllers;
  for (auto& ch : n.Children()) Count(*ch, c);
}

TEST_F(StartupTest, ReturningAfterAnEndingKeepsOneGameManagerAndOneMusicPlayer) {
  prefs.SetString("TempData", kChapter2Start);
  LaunchToTitleReady();
  ASSERT_TRUE(Tap(kStart));
  ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kGameSceneIndex; }, 2.0f));
  AudioController* music = AudioController::Instance();
  ASSERT_NE(music, nullptr);

  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(testing::Message() << "return " << round);
    // Play on a little and save, as the stage does, then the ending's button.
    GameManager* gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    GameManager::playerInfo.selfHp = round;
    gm->SaveData();
    const std::string saved = DataLoader::DataStr;
    GameManager::playerInfo.selfHp = 99;  // not saved: must not survive the return
    log->Clear();
    gm->OnBackToTitle();
    ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kTitleSceneIndex; }, 0.2f));
    ASSERT_TRUE(AdvanceUntil([&] { return Active(kStart); }, 0.7f)) << "Start is offered at once";
    EXPECT_TRUE(Active(kDelete));
    EXPECT_FALSE(log->Contains("解密完成")) << "no loading steps on a return";
    EXPECT_EQ(WriteSaveString(GameManager::playerInfo), saved);
    EXPECT_EQ(GameManager::Instance, gm) << "the kept game manager goes on";
    EXPECT_EQ(AudioController::Instance(), music) << "the kept music player goes on";

    E().Frame(kFrame);  // the removed copies are freed
    KeptCounts c;
    Count(E().Root(), c);
    EXPECT_EQ(c.gameManagers, 1);
    EXPECT_EQ(c.musicPlayers, 1);
    EXPECT_EQ(c.audioControllers, 1);

    // A save that existed at launch is continued.
    ASSERT_TRUE(Tap(kStart));
    ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kGameSceneIndex; }, 2.0f));
    EXPECT_EQ(GameManager::playerInfo.selfHp, round);
  }
}

// Whether there was a save is decided at launch: a chapter started from the
// choice and finished still leads to the choice after the return.
TEST_F(StartupTest, AfterAChapterFromTheChoiceTheReturnOffersTheChoiceAgain) {
  LaunchToTitleReady();
  ASSERT_TRUE(Tap(kStart));
  ASSERT_TRUE(Tap(std::string(kChoice) + "/Chapter01"));
  ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kGameSceneIndex; }, 2.0f));
  GameManager::Instance->OnBackToTitle();
  ASSERT_TRUE(AdvanceUntil([&] { return Active(kStart); }, 1.0f));
  ASSERT_TRUE(Tap(kStart));
  EXPECT_TRUE(Active(kChoice));
  EXPECT_TRUE(Active(std::string(kChoice) + "/Chapter01"));
}

}  // namespace
}  // namespace yh::test

namespace yh::test {
namespace {

// What the executable relies on: Tick runs the game faster by the factor in
// frames of normal length, and the game manager reaches the interface.
TEST_F(StartupTest, TickFastForwardsAndTheGameManagerIsWiredUp) {
  options.fastForward = 4;
  prefs.SetString("Agreement", "ture");
  Launch();
  const double before = E().GetClock().Time();
  EXPECT_FLOAT_EQ(app->Tick(0.5f), 2.0f);
  EXPECT_NEAR(E().GetClock().Time() - before, 2.0, 1e-3);
  ASSERT_EQ(SceneIndex(), kTitleSceneIndex);
  ASSERT_NE(GameManager::Instance, nullptr);
  EXPECT_EQ(GameManager::Instance->loader, &app->Assets());
  EXPECT_FALSE(log->Contains(LogLevel::Warning, "没有界面连接"));
}

// A launch after another in the same process starts with no stage flags of
// the last game: no event running, no search, no panel's hint page.
TEST_F(StartupTest, ALaunchForgetsTheLastGamesStageFlags) {
  prefs.SetString("Agreement", "ture");
  Launch();
  test::HoldBusy(true);
  if (StageManager* s = StageManager::Instance()) {
    s->runner.searchEvent = true;
    s->panels.gamePanelTips = 7;
  }
  Launch();
  EXPECT_FALSE(stage_access::Busy());
  EXPECT_EQ(stage_access::GamePanelTips(), -1);
  if (StageManager* s = StageManager::Instance()) {
    EXPECT_FALSE(s->Searching());
  }
}

}  // namespace


// The settings panel's return goes through the ordinary start-up load: the
// loading bar runs, the stored save is read again and Start continues it,
// even for a game begun from the chapter choice (where an ending's return
// would offer the choice again, and picking chapter one would overwrite the
// player's progress).
class SettingsReturnTest : public StartupTest {
 protected:
  void BeforeStart() override {
    E().Templates().AddInline("Game", nlohmann::json::parse(R"({"name": "Game", "size": [720, 1600], "children": [
      {"name": "Stage"},
      {"name": "Settings", "components": [{"type": "TemplateSlot", "template": "SettingPanel"}]}]})"));
  }
};

TEST_F(SettingsReturnTest, TheSettingsReturnLoadsTheTitleAndStartContinuesTheSave) {
  LaunchToTitleReady();
  ASSERT_TRUE(Tap(kStart));
  ASSERT_TRUE(Tap(std::string(kChoice) + "/Chapter01"));
  ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kGameSceneIndex; }, 2.0f));
  GameManager* gm = GameManager::Instance;
  // Progress the player has saved since.
  GameManager::playerInfo.mapIndex = 1004;
  GameManager::playerInfo.variableList.Set(5, 12);
  gm->SaveData();
  const std::string saved = DataLoader::DataStr;
  Node* settings = Find("Game/Settings");
  ASSERT_NE(settings, nullptr);
  settings->SetActive(true);
  Node* panel = settings->ChildCount() ? settings->ChildAt(0) : nullptr;
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  E().Frame(kFrame);
  log->Clear();
  ASSERT_TRUE(Tap(panel->PathFromRoot() + "/Panel/ReturnBtn"));
  ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kTitleSceneIndex; }, 0.5f));
  EXPECT_TRUE(log->Contains("回调")) << "the title music starts once the title is up";
  EXPECT_FALSE(log->Contains("标题场景尚未接入"));
  ASSERT_TRUE(AdvanceUntil([&] { return Active("Title/LoadingData/LoadingBar"); }, 0.7f)) << "the loading bar runs";
  EXPECT_FALSE(Active(kStart));
  ASSERT_TRUE(AdvanceUntil([&] { return Active(kStart); }, 6.0f));
  EXPECT_TRUE(log->Contains("解密完成")) << "the stored save is read again";
  EXPECT_TRUE(Active(kDelete));
  EXPECT_EQ(GameManager::Instance, gm);
  ASSERT_TRUE(Tap(kStart));
  EXPECT_FALSE(Active(kChoice)) << "Start continues the save instead of offering a chapter";
  ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kGameSceneIndex; }, 2.0f));
  EXPECT_EQ(prefs.GetString("TempData"), saved);
  EXPECT_EQ(GameManager::playerInfo.mapIndex, 1004);
  ASSERT_NE(GameManager::playerInfo.variableList.Find(5), nullptr);
  EXPECT_EQ(*GameManager::playerInfo.variableList.Find(5), 12);
}

// With no heart left the death panel offers the title beside the revive:
// the same ordinary load as the settings' return (the save read again, Start
// continuing it), and the game it continues opens on the death panel again,
// as a heart is only given back by a watched video.
class DeathReturnTest : public StartupTest {
 protected:
  void BeforeStart() override {
    E().Templates().AddInline("Game", nlohmann::json::parse(R"({"name": "Game", "size": [720, 1600], "children": [
      {"name": "Stage"},
      {"name": "UIRoot", "components": [{"type": "TemplateSlot", "template": "MainPanel"}]}]})"));
  }
  // The stage opens the main panel when it starts; this scene has no stage.
  Node* OpenedDeathPanel() {
    MainPanel* panel = MainPanel::Instance();
    if (!panel) return nullptr;
    panel->OnOpen();
    E().Frame(kFrame);
    return panel->deathTips && panel->deathTips->ActiveInHierarchy() ? panel->deathTips : nullptr;
  }
};

TEST_F(DeathReturnTest, TheDeathPanelGoesBackToTheTitleAndTheGameComesBackToIt) {
  SaveData dead;
  dead.mapIndex = 1003;
  dead.selfHp = 0;
  prefs.SetString("TempData", WriteSaveString(dead, SaveLog::Quiet));
  LaunchToTitleReady();
  ASSERT_TRUE(Tap(kStart));
  ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kGameSceneIndex; }, 2.0f));
  Node* death = OpenedDeathPanel();
  ASSERT_NE(death, nullptr);
  log->Clear();
  ASSERT_TRUE(Tap(death->PathFromRoot() + "/TitleBtn"));
  ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kTitleSceneIndex; }, 0.5f));
  ASSERT_TRUE(AdvanceUntil([&] { return Active(kStart); }, 6.0f));
  EXPECT_TRUE(log->Contains("解密完成")) << "the stored save is read again";
  ASSERT_TRUE(Tap(kStart));
  EXPECT_FALSE(Active(kChoice)) << "Start continues the save";
  ASSERT_TRUE(AdvanceUntil([&] { return SceneIndex() == kGameSceneIndex; }, 2.0f));
  EXPECT_EQ(GameManager::playerInfo.mapIndex, 1003);
  EXPECT_NE(OpenedDeathPanel(), nullptr) << "still no heart: the death panel again";
}

}  // namespace yh::test

namespace yh::test {
namespace {

void PressBack() { Bus::Instance().Send(KeyEvent{"Escape", true}); }

// On the title the back key closes the open dialog first; with nothing open
// it asks before quitting, and only the player's "离开" quits.
TEST_F(StartupTest, TheBackKeyOnTheTitleClosesDialogsAndAsksBeforeQuitting) {
  prefs.SetString("TempData", kChapter2Start);
  LaunchToTitleReady();
  ASSERT_TRUE(Tap(kDelete));
  ASSERT_TRUE(Active("Title/LoadingData/DeleteDataWarming"));
  PressBack();
  EXPECT_FALSE(Active("Title/LoadingData/DeleteDataWarming")) << "the delete dialog is cancelled";
  EXPECT_EQ(prefs.GetString("TempData"), kChapter2Start);

  PressBack();
  ASSERT_NE(E().Root().Find(back_key::kQuitDialog), nullptr);
  EXPECT_FALSE(app->QuitRequested()) << "asked, not done";
  PressBack();
  Advance(0.1f);
  EXPECT_EQ(E().Root().Find(back_key::kQuitDialog), nullptr) << "a second back press stays";
  EXPECT_FALSE(app->QuitRequested());

  PressBack();
  Advance(0.1f);
  ASSERT_TRUE(Tap(std::string(back_key::kQuitDialog) + "/Panel/QuitLeave"));
  EXPECT_TRUE(app->QuitRequested());
}

}  // namespace
}  // namespace yh::test
