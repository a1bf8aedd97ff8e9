#pragma once
// The automatic-event runner: after every map display and every event it
// looks for the next due event (phone messages first, then the open small
// map's, then the map's, each list from its last entry), runs it through the
// fixed pipeline (mask, story picture, phone picture, moves, dialogue, state
// writes, wait, map change) and looks again, until nothing is due. At most
// one event is in the pipeline (targetData); there is no queue.
//
// It also delivers phone messages, runs the phone camera's shutter and its
// camera event, and opens and closes the small close-up maps, whose events
// it runs. It owns the event lists, the target, the generation counter and
// the small map; it reaches the map view and the panel host through the
// stage, whose lifetime bounds every step it leaves for later.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Records.h"
#include "engine/scene/Node.h"
#include "stage/StageRef.h"
#include "ui/BusyAuthority.h"

namespace yh {

class Image;
class PhonePanel;
class RawImage;
class SmallMapObj;
class StageManager;

class AutoEventRunner {
 public:
  explicit AutoEventRunner(StageManager& stage) : stage_(stage) {}
  AutoEventRunner(const AutoEventRunner&) = delete;
  AutoEventRunner& operator=(const AutoEventRunner&) = delete;

  // --- scene (bound by the stage when it wakes)
  Image* phoneImg = nullptr;
  Image* storyImg = nullptr;
  Image* cameraFlashImg = nullptr;
  Image* screenFlashImg = nullptr;
  RawImage* cameraPhotoImg = nullptr;
  NodeRef phoneCamera;   // the subtree the camera photo shows
  NodeRef screenCanvas;  // what the phone camera sees
  NodeRef smallMapEventTrans;

  // --- state
  std::shared_ptr<const AutoEventData> targetData;
  // The current map's and small map's lists: the records' own entries
  // (records are shared and read-only, so holding the pointers is holding
  // the list).
  std::vector<std::shared_ptr<const AutoEventData>> autoEventList;
  std::vector<std::shared_ptr<const AutoEventData>> smallAutoEventList;
  std::vector<std::shared_ptr<const AutoEventData>> smallExitAutoEventList;
  std::vector<std::shared_ptr<const PhoneEventData>> phoneEventList;
  // The lines still to show, of the running event or of the stage's
  // dialogue (SetShowText shares the list, as one dialogue box does).
  std::deque<std::shared_ptr<const SingleDialogData>> dialogList;
  std::string targetSeString;
  bool newMessage = false;
  bool searchEvent = false;  // a search is running
  bool isExitEvent = false;
  bool runCameraEvent = false;
  int showStoryImgIndex = -1;
  CompRef<SmallMapObj> smallMapObj;
  int smallMapIndex = -1;
  bool isShowSmallMapPanel = false;
  // Counts pipeline starts: a step whose completion arrives after a newer
  // search or event began belongs to a finished pipeline and is dropped.
  int runnerGeneration = 0;

  // --- automatic events (AutoEventRunner.cpp)
  void SearchEvent();
  void SearchExitEvent();
  void RunAutoEvent(std::shared_ptr<const AutoEventData> data);
  void OnEventFinish();
  void StartShowStoryImg();
  void ShowStoryImg();
  void StartShowPhoneImg();
  void EventMove();
  void StartShowText();
  void OnAutoEventEnd();
  void SelectMap();
  void OnMoveMap();  // to targetData's targetMapIndex

  // --- camera (RunnerCamera.cpp)
  void OnShutter();
  void OnCameraEvent();
  void RunCameraEvent();

  // --- small maps (RunnerSmallMap.cpp)
  void ShowSmallMapEvent(int SmallMapIndex);
  void HideSmallMap();
  // Destroys the open small map without its exit events (a new map shows).
  void DropSmallMap();

  // --- phone (RunnerPhone.cpp)
  void RunPhoneEvent(std::shared_ptr<const PhoneEventData> data);
  void OnPhoneClick();

 private:
  void RunTerminator(const AutoEventData& data);
  // An event asked to run again right after itself with the story state just
  // as its own run left it would run the same way for ever (and, with no
  // line or mask to wait for, recurse until the stack is gone): the run is
  // stopped with a located error and the game goes on.
  bool RunsInALoop(const AutoEventData& data) const;
  void StopLoop(const AutoEventData& data);
  const AutoEventData* lastRun_ = nullptr;  // the event whose activation was applied last
  std::string stateAfterLastRun_;            // the state that activation left
  // `step`, run later only if the stage lives and no newer pipeline began.
  std::function<void()> RunnerStep(void (AutoEventRunner::*step)());

  StageManager& stage_;
  BusyHold runnerBusy_{"runner"};
  BusyHold cameraBusy_{"camera"};
  BusyHold phoneBusy_{"phone"};
  BusyHold smallMapBusy_{"small map"};
};

}  // namespace yh
