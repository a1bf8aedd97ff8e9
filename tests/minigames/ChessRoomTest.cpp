// The chess room in the headless game: the missing piece set on the board,
// the pieces walked along the lines by taps until red and black have
// changed sides, the door opening on the hand with the soul lamp; the
// shoes, the paid skip, leaving and opening it again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/ChessRoom.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using C = ChessRoom;

// Builds the callback that fills the save before a game starts. The piece is either on the board
// by its switch or in the bag as an item, never both. The flags are captured by value because the
// callback runs after this function has returned. solved and lampTaken default to false, so
// Room(true) is a board ready to play.
std::function<void(SaveData&)> Room(bool piecePlaced, bool solved = false, bool lampTaken = false) {
  return [=](SaveData& s) {
    // 44 stands in variable 5 before the room opens, so a later comparison with kProgressOnOpen
    // tells whether the opening wrote it.
    s.variableList.Set(5, 44);
    if (piecePlaced) s.switchList.Set(C::kSwitchPiecePlaced, true);
    else s.itemList.push_back({C::kItemPiece, 1, false});
    if (solved) s.switchList.Set(C::kSwitchSolved, true);
    if (lampTaken) s.switchList.Set(C::kSwitchItemTaken, true);
  };
}

// The shortest way for the red pieces to cross to the black side and back:
// the middle row is where they pass each other.
const std::vector<std::pair<int, int>> kSolution = {{0, 3}, {2, 5}, {3, 4}, {6, 3}, {3, 0}, {4, 3},
                                                    {3, 6}, {5, 4}, {8, 5}, {5, 2}, {4, 5}, {5, 8}};

// Each test drives a whole game through Open, taps and simulated time. The helpers that use
// ASSERT_ return void, as gtest requires of functions with fatal assertions.
class ChessRoomPanel : public ::testing::Test {
 protected:
  void Open(std::function<void(SaveData&)> setup) {
    // The old game is destroyed before the next one is built; with the assignment alone both would
    // exist for a while. This matters to tests that call Open more than once.
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, std::move(setup));
    Reopen();
  }
  // Opens the panel again in the same running game, so switches, items and variables carry over.
  // Open, in contrast, begins with a new save.
  void Reopen() {
    room = p->OpenBySetter<C>(&StageManager::SetChessGamePanel);
    ASSERT_NE(room, nullptr);
  }
  // ADManager is a singleton that SetUpAds hands pointers to this fixture's engine and fakes. It
  // is shut down here because TearDown runs while those objects still exist.
  void TearDown() override { ADManager::Instance().Shutdown(); }
  GameHarness& G() { return *p->game; }
  // A developer's look at the states: YOUHE_PANEL_SHOTS=DIR writes them.
  void Shot(const std::string& name) {
    // Without the environment variable this does nothing, so an ordinary run writes no pictures.
    if (const char* dir = std::getenv("YOUHE_PANEL_SHOTS")) G().Screenshot(std::string(dir) + "/chess_" + name + ".png");
  }
  // Goes into or out of a close view. The wait covers the change, and the Busy check keeps the
  // next tap from falling into the middle of it.
  void View(const char* button) {
    ASSERT_TRUE(p->Tap(button));
    G().Advance(0.8f);
    ASSERT_FALSE(G().Busy());
  }
  // The number in the node's name and the index into chessObjList are used as the same thing
  // throughout: PointPath(3) is tapped and Point(3) is then inspected.
  std::string PointPath(int i) { return "ChessView/Board/Points/Point" + std::to_string(i); }
  // Taps the piece on `from`, then the point `to`, and lets it arrive.
  void Move(int from, int to) {
    // Expects nothing to be selected beforehand: the first tap picks the piece up and the second
    // sends it off. With another piece already in hand, the first tap would count as that piece's
    // destination.
    ASSERT_TRUE(p->Tap(PointPath(from))) << from;
    ASSERT_TRUE(p->Tap(PointPath(to))) << to;
    G().Advance(0.6f);
  }
  ChessObj* Point(int i) { return room->chessObjList[i]; }
  // Reads the board's own record, not the picture. -1 means an empty point, the same mark
  // targetIndex uses for a point that should end up empty.
  int PieceOn(int i) { return Point(i)->selfChess ? Point(i)->selfChess->selfIndex : -1; }
  // Needs the piece in the bag and the room's main view showing. It ends with the line read and
  // the board view still open, so moves can follow at once.
  void PlacePiece() {
    View("ChessBtn");
    G().SelectItem(C::kItemPiece);
    ASSERT_TRUE(p->Tap("ChessView/Board/PieceSocket"));
    G().Advance(2.6f);
    ASSERT_TRUE(G().DialogShown());
    ASSERT_TRUE(G().FinishDialog());
    ASSERT_FALSE(G().Busy());
  }
  void CloseItemPopup() {
    // The popup hangs under the game's UI root, not under the panel, so it is looked up from
    // there. If it is missing or hidden, nothing is tapped.
    Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
    Node* close = info ? info->Find("CloseBtn") : nullptr;
    if (close && close->ActiveInHierarchy()) {
      G().TapNode(close);
      G().Advance(0.1f);
    }
  }
  void SetUpAds() {
    // Must come after Open, since it needs the engine of the running game. The manager is
    // configured before it asks for an ad, and the fake reports one loaded only after that
    // request.
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }

  std::unique_ptr<PanelGame> p;
  // Not owned here. Reopen fetches it anew, and it must not be used once p has been reset.
  C* room = nullptr;
  // Both fakes are declared after p and so are destroyed before the game, which is one more reason
  // for the shutdown in TearDown.
  FakeVideoService video;
  FakeChannelService channel;
};

TEST_F(ChessRoomPanel, ThePieceThenTwelveMovesOpenTheDoorOnTheLamp) {
  Open(Room(false));
  EXPECT_EQ(G().Variable(5), C::kProgressOnOpen);
  Shot("room");
  EXPECT_FALSE(p->Shown("Door/Hand"));

  // The door is shut.
  ASSERT_TRUE(p->Tap("Door/Closed"));
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());

  View("ChessBtn");
  Shot("board_empty");
  EXPECT_FALSE(p->Shown("ChessView/SkipBtn")) << "no skip before the piece is on the board";
  // Before the piece nothing moves.
  ASSERT_TRUE(p->Tap(PointPath(2)));
  // Point 2 does hold a piece, so an empty selection here means the board is locked, not that the
  // tap met an empty point.
  EXPECT_EQ(room->selectChessObj, nullptr);
  // The socket wants the piece, nothing else.
  ASSERT_TRUE(p->Tap("ChessView/Board/PieceSocket"));
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  // The socket was tapped with nothing chosen from the bag; the refusal must not use up the piece.
  EXPECT_EQ(G().ItemCount(C::kItemPiece), 1);
  View("ChessView/ExitBtn");

  PlacePiece();
  EXPECT_EQ(G().ItemCount(C::kItemPiece), 0);
  EXPECT_TRUE(G().Switch(C::kSwitchPiecePlaced));
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "套娃"));
  EXPECT_FALSE(p->Shown("ChessView/Board/PieceSocket"));
  EXPECT_FALSE(p->Shown("ChessView/Board/MissingPiece"));
  EXPECT_TRUE(p->Shown("ChessView/Board/Points/Point0/Piece0"));
  EXPECT_TRUE(p->Shown("ChessView/SkipBtn"));
  EXPECT_EQ(PieceOn(0), 0);
  Shot("board_placed");

  // The piece from 0 ends on 6, the one from 2 on 8, the one from 6 on 0 and the one from 8 on 2.
  for (size_t i = 0; i < kSolution.size(); ++i) {
    auto [from, to] = kSolution[i];
    // Read before the move, because afterwards the starting point is empty.
    int piece = PieceOn(from);
    Move(from, to);
    ASSERT_EQ(PieceOn(to), piece) << "move " << i;
    ASSERT_EQ(PieceOn(from), -1) << "move " << i;
    Node* n = Point(to)->selfChess->GetNode();
    // On arrival the piece becomes a child of its new point with no offset left, so errors cannot
    // add up over the twelve moves.
    EXPECT_EQ(n->Parent(), Point(to)->GetNode());
    EXPECT_NEAR(n->localPosition.x, 0, 0.01f);
    EXPECT_NEAR(n->localPosition.y, 0, 0.01f);
    if (i == 5) Shot("board_half");
    // The last move is left out because it sets the switch and makes the game busy. An earlier win
    // would mean the target test accepts an unfinished board.
    if (i + 1 < kSolution.size()) {
      ASSERT_FALSE(G().Switch(C::kSwitchSolved)) << "move " << i;
      ASSERT_FALSE(G().Busy());
    }
  }
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "象棋"));
  EXPECT_TRUE(G().Switch(C::kSwitchSolved));
  EXPECT_EQ(G().Prefs().GetInt("TipsIndex412", 0), 1) << "page 2 of hint record 41";
  EXPECT_TRUE(G().Busy());
  G().Advance(0.3f);
  Shot("board_solved");
  G().Advance(3.0f);
  EXPECT_FALSE(G().Busy());
  EXPECT_FALSE(p->Shown("ChessView"));
  EXPECT_FALSE(p->Shown("Door/Closed"));
  EXPECT_TRUE(p->Shown("Door/Hand"));
  Shot("door_open");

  // The board is done with.
  ASSERT_TRUE(p->Tap("ChessBtn"));
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(p->Shown("ChessView"));

  ASSERT_TRUE(p->Tap("Door/Hand"));
  G().Advance(1.1f);
  EXPECT_EQ(G().ItemCount(C::kItemLamp), 1);
  EXPECT_TRUE(G().Switch(C::kSwitchItemTaken));
  EXPECT_FALSE(p->Shown("Door/Hand"));
  EXPECT_TRUE(p->Shown("Door/Closed"));
  // Called directly because the hand is hidden by now and cannot be tapped.
  room->GetItem();
  G().Advance(1.1f);
  EXPECT_EQ(G().ItemCount(C::kItemLamp), 1) << "only once";
  CloseItemPopup();
  Shot("door_closed_again");
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  EXPECT_FALSE(p->PanelOpen());
}

// What the taps on the points do, case by case, from the board as the
// piece leaves it (帅 on 0, 仕 on 2, 将 on 6, 士 on 8).
TEST_F(ChessRoomPanel, TapsSelectMoveOrPutDown) {
  // One row of the table: the taps in order, then the selection and the points to check once they
  // are done.
  struct Case {
    const char* what;
    std::vector<int> taps;
    int selectedAfter;  // -1: none
    std::vector<std::pair<int, int>> pieceOn;  // point, piece (-1 empty)
  };
  // For example {2, 5, 5, 4} picks up piece 1 on point 2, sends it to 5, picks it up again there
  // and sends it to 4. The second tap on 5 is needed because a finished move leaves nothing
  // selected.
  const std::vector<Case> cases = {
      {"an empty point selects nothing", {4}, -1, {{4, -1}}},
      {"a piece is picked up", {2}, 2, {{2, 1}}},
      {"its own point again puts it down", {2, 2}, -1, {{2, 1}}},
      {"a point not joined to it puts it down", {2, 4}, -1, {{2, 1}, {4, -1}}},
      {"another piece puts it down, selects nothing", {0, 2}, -1, {{0, 0}, {2, 1}}},
      {"a free neighbour takes it", {2, 1}, -1, {{2, -1}, {1, 1}}},
      {"along a line stored from its other end", {0, 3}, -1, {{0, -1}, {3, 0}}},
      {"across the bridge", {2, 5, 5, 4}, -1, {{5, -1}, {4, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh game for each case, so no case inherits moves or a selection from the one before.
    Open(Room(true));
    View("ChessBtn");
    for (int t : c.taps) {
      ASSERT_TRUE(p->Tap(PointPath(t)));
      // Long enough for a move to finish, so the next tap never meets a piece on its way.
      G().Advance(0.6f);
    }
    // Compared by node name, so that a failure prints which point was selected.
    EXPECT_EQ(room->selectChessObj ? room->selectChessObj->GetNode()->Name() : std::string("none"),
              c.selectedAfter < 0 ? std::string("none") : "Point" + std::to_string(c.selectedAfter));
    for (auto [point, piece] : c.pieceOn) EXPECT_EQ(PieceOn(point), piece) << "point " << point;
    for (ChessObj* pt : room->chessObjList) {
      if (!pt->selfChess) continue;
      // The highlight must be on for the piece on the selected point and off for all others.
      EXPECT_EQ(pt->selfChess->selectItem->ActiveSelf(), pt == room->selectChessObj) << pt->GetNode()->Name();
    }
    EXPECT_FALSE(G().Busy());
  }
}

TEST_F(ChessRoomPanel, APieceFollowsItsLineAndAPieceWithNowhereToGoStays) {
  Open(Room(true));
  View("ChessBtn");
  // Over the arched bridge from 3 to 4: half way it is above the straight line.
  Move(0, 3);
  ASSERT_TRUE(p->Tap(PointPath(3)));
  ASSERT_TRUE(p->Tap(PointPath(4)));
  G().Advance(0.25f);
  // The piece is still recorded on point 3 while it travels; the record passes to point 4 only on
  // arrival.
  Node* piece = Point(3)->selfChess->GetNode();
  Vec2 mid = piece->WorldPosition();
  Vec2 a = Point(3)->GetNode()->WorldPosition(), b = Point(4)->GetNode()->WorldPosition();
  EXPECT_GT(mid.y, (a.y + b.y) / 2 + 20) << "on the arch, not the chord";
  EXPECT_TRUE(room->IsMoving());
  // The results of these two taps are ignored on purpose. Whether they are swallowed or reach the
  // buttons, only the outcome below counts.
  p->Tap("ChessView/ExitBtn");
  p->Tap("ChessView/SkipBtn");
  G().Advance(0.4f);
  EXPECT_TRUE(p->Shown("ChessView")) << "no leaving while a piece moves";
  EXPECT_FALSE(p->Shown("SkipContainer"));
  EXPECT_EQ(PieceOn(4), 0);

  // Back over the same bridge: the line is stored from 3 to 4 and followed
  // from its end, so the piece leaves from 4's side.
  ASSERT_TRUE(p->Tap(PointPath(4)));
  ASSERT_TRUE(p->Tap(PointPath(3)));
  G().Advance(0.1f);
  Vec2 early = Point(4)->selfChess->GetNode()->WorldPosition();
  EXPECT_LT(std::abs(early.x - b.x), std::abs(early.x - a.x)) << "starts at 4, not at 3";
  EXPECT_GT(early.y, b.y) << "already climbing the arch";
  G().Advance(0.5f);
  EXPECT_EQ(PieceOn(3), 0);

  // The target test wants every point exactly: an empty-marked point with a
  // piece on it fails, as does a piece on another's point.
  EXPECT_FALSE(room->Solved());
  ChessObj* keepEmpty = Point(3);
  EXPECT_EQ(keepEmpty->targetIndex, -1);
  EXPECT_FALSE(keepEmpty->CheckResult()) << "a piece where none belongs";
  EXPECT_TRUE(Point(4)->CheckResult()) << "an empty point where none belongs";
  EXPECT_FALSE(Point(6)->CheckResult()) << "another piece on 帅's point";
}

TEST_F(ChessRoomPanel, ShoesSlideToTheFreePlaceOnTheRightFirst) {
  Open(Room(false));
  View("ShoesBtn");
  Shot("shoes");
  // The row starts as shoes, shoes, free, shoes, free. The taps on 3, 1, 4 and 2 take it through 0
  // 1 4, then 0 2 4, then 0 2 3, and back to 0 1 3.
  auto has = [&](int place) { return room->shoesObjList[place]->selfShoes != nullptr; };
  // places 0, 1 and 3 hold shoes
  ASSERT_TRUE(has(0) && has(1) && !has(2) && has(3) && !has(4));
  // Kept to show that the very same shoes stay in place, which a check for a filled place would
  // not prove.
  Node* father = room->shoesObjList[0]->selfShoes;
  ASSERT_TRUE(p->Tap("ShoesView/Rack/Place0"));  // right is taken, left is no place
  G().Advance(0.6f);
  EXPECT_EQ(room->shoesObjList[0]->selfShoes, father);
  ASSERT_TRUE(p->Tap("ShoesView/Rack/Place3"));  // right is free
  G().Advance(0.6f);
  EXPECT_TRUE(has(4));
  EXPECT_FALSE(has(3));
  ASSERT_TRUE(p->Tap("ShoesView/Rack/Place1"));  // right is free
  G().Advance(0.6f);
  EXPECT_TRUE(has(2));
  ASSERT_TRUE(p->Tap("ShoesView/Rack/Place4"));  // right is no place: left
  G().Advance(0.6f);
  EXPECT_TRUE(has(3));
  EXPECT_FALSE(has(4));
  Node* moved = room->shoesObjList[3]->selfShoes;
  EXPECT_EQ(moved->Parent(), room->shoesObjList[3]->GetNode());
  EXPECT_NEAR(moved->localPosition.x, 0, 0.01f);
  ASSERT_TRUE(p->Tap("ShoesView/Rack/Place2"));  // right is taken: left
  G().Advance(0.6f);
  EXPECT_TRUE(has(0) && has(1) && !has(2) && has(3));
  EXPECT_FALSE(G().Switch(C::kSwitchSolved)) << "the shoes win nothing";
  Shot("shoes_moved");
  View("ShoesView/ExitBtn");
  EXPECT_FALSE(p->Shown("ShoesView"));
}

TEST_F(ChessRoomPanel, ThePaidSkipWaitsForThePieceAndRunsOnce) {
  Open(Room(false));
  SetUpAds();
  // Called directly, since the button is not shown before the piece is placed.
  room->ShowSkip();
  EXPECT_FALSE(p->Shown("SkipContainer")) << "no skip before the piece: it would stay in the bag";

  PlacePiece();
  Move(2, 1);  // some moves made
  ASSERT_TRUE(p->Tap("ChessView/SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/cancelSkip"));
  EXPECT_FALSE(p->Shown("SkipContainer"));
  ASSERT_TRUE(p->Tap("ChessView/SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  // Exactly one show also proves that the cancelled attempt started no video.
  ASSERT_EQ(video.shows.size(), 1u);
  EXPECT_FALSE(G().Switch(C::kSwitchSolved)) << "nothing before the video is watched";
  video.ReportReward(true);
  G().Frame();
  EXPECT_TRUE(G().Busy());
  // Checked between the end of the glide and the moment the switch is set, which the next 0.2
  // seconds cover.
  G().Advance(0.55f);
  // every piece glides to its place; the points keep what they held
  for (ChessObj* pt : room->chessObjList)
    if (ChessItem* piece = pt->selfChess) {
      Vec2 at = piece->GetNode()->WorldPosition(), want = piece->resultTran->WorldPosition();
      EXPECT_NEAR(at.x, want.x, 0.5f) << piece->selfIndex;
      EXPECT_NEAR(at.y, want.y, 0.5f) << piece->selfIndex;
    }
  // The skip moves only the pictures: point 1 still records the piece that Move(2, 1) put there.
  EXPECT_EQ(PieceOn(1), 1);
  G().Advance(0.2f);
  EXPECT_TRUE(G().Switch(C::kSwitchSolved));
  EXPECT_EQ(G().Prefs().GetInt("TipsIndex412", 0), 1);
  Shot("skipped");
  G().Advance(3.5f);
  EXPECT_FALSE(G().Busy());
  EXPECT_TRUE(p->Shown("Door/Hand"));
  video.ReportReward(true);  // a second reward does nothing
  G().Advance(3);
  EXPECT_FALSE(G().Busy());
  ASSERT_TRUE(p->Tap("Door/Hand"));
  G().Advance(1.1f);
  EXPECT_EQ(G().ItemCount(C::kItemLamp), 1);
}

TEST_F(ChessRoomPanel, AVideoWatchedWhileAPieceMovesWaitsForIt) {
  Open(Room(true));
  SetUpAds();
  View("ChessBtn");
  ASSERT_TRUE(p->Tap("ChessView/SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  // The move begins after the skip is confirmed but before the reward arrives, so the reward finds
  // a piece under way.
  ASSERT_TRUE(p->Tap(PointPath(0)));
  ASSERT_TRUE(p->Tap(PointPath(1)));
  video.ReportReward(true);
  G().Advance(0.3f);
  EXPECT_FALSE(G().Switch(C::kSwitchSolved));
  G().Advance(5);
  // A skip does not change what the points record, so piece 0 on point 1 can only come from the
  // completed move.
  EXPECT_EQ(PieceOn(1), 0) << "the move finished first";
  EXPECT_TRUE(G().Switch(C::kSwitchSolved));
  EXPECT_FALSE(G().Busy());
}

TEST_F(ChessRoomPanel, LeavingKeepsThePieceAndStartsTheBoardAfresh) {
  Open(Room(false));
  PlacePiece();
  Move(0, 3);
  Move(8, 5);
  View("ChessView/ExitBtn");
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  ASSERT_FALSE(p->PanelOpen());
  EXPECT_FALSE(G().Busy());
  // Put back to 44 so that the second opening has to write the variable again for the next check
  // to hold.
  if (GameManager* gm = GameManager::Instance) gm->SetVariable(5, VariableData{44, 0});

  Reopen();
  EXPECT_EQ(G().Variable(5), C::kProgressOnOpen) << "set on every opening";
  EXPECT_EQ(G().ItemCount(C::kItemPiece), 0);
  View("ChessBtn");
  EXPECT_FALSE(p->Shown("ChessView/Board/PieceSocket"));
  EXPECT_TRUE(p->Shown("ChessView/Board/Points/Point0/Piece0"));
  EXPECT_TRUE(p->Shown("ChessView/SkipBtn"));
  // The placed piece is remembered by its switch, but the moves are not: piece 0 is back from 3
  // and piece 3 back from 5.
  EXPECT_EQ(PieceOn(0), 0);
  EXPECT_EQ(PieceOn(3), -1);
  EXPECT_EQ(PieceOn(8), 3);
  Shot("reopened");
}

TEST_F(ChessRoomPanel, ASolvedRoomOpensWithTheDoorAsTheStoryLeftIt) {
  Open(Room(true, true));
  EXPECT_FALSE(p->Shown("Door/Closed"));
  EXPECT_TRUE(p->Shown("Door/Hand"));
  // The hand must be fully opaque straight away, with no time advanced for a fade.
  EXPECT_FLOAT_EQ(room->handObj->GetNode()->Get<Image>()->color.a, 1);
  EXPECT_FALSE(p->Shown("ChessView/SkipBtn"));
  // Both entrances to the skip are called directly, as the button is hidden in a solved room.
  room->OnConfirmSkip();
  room->ShowSkip();
  EXPECT_FALSE(p->Shown("SkipContainer"));

  Open(Room(true, true, true));
  EXPECT_TRUE(p->Shown("Door/Closed"));
  EXPECT_FALSE(p->Shown("Door/Hand"));
  room->GetItem();
  G().Advance(1);
  // This save has the lamp's switch set but no lamp in the bag, so any count above 0 would mean it
  // was handed out again.
  EXPECT_EQ(G().ItemCount(C::kItemLamp), 0) << "the lamp was taken before";
  ASSERT_TRUE(p->Tap("Door/Closed"));
  G().Advance(0.1f);
  EXPECT_TRUE(G().DialogShown());
}

}  // namespace
}  // namespace yh::test
