// Feeds arbitrary text to the data-file readers. The first byte picks the
// reader, the rest is the file. Every reader must return records or a
// located fault: no crash, no hang, no sanitizer report, and a fault always
// names its file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/ContentReaders.h"

namespace {

using namespace yh;

// A few records for the readers that resolve numbers.
struct Targets {
  RecordList<AutoEventData> autos;
  RecordList<NormalEventData> events;
  RecordList<SingleDialogData> lines;
  Targets() {
    for (int i = 1; i <= 3; ++i) {
      auto a = std::make_shared<AutoEventData>();
      a->index = i;
      autos.push_back(a);
      auto e = std::make_shared<NormalEventData>();
      e->index = i;
      events.push_back(e);
      auto l = std::make_shared<SingleDialogData>();
      l->index = i;
      lines.push_back(l);
    }
  }
};

template <class T>
void Check(const ReadResult<T>& r) {
  if (r.error && (r.error->file.empty() || r.error->Message().empty())) std::abort();
  for (const auto& rec : r.records)
    if (!rec) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const Targets targets;
  NullDiagnostics diag;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 10) {
    case 0: Check(ReadMapEvent(text, diag)); break;
    case 1: Check(ReadAutoEvent(text, diag)); break;
    case 2: {
      auto r = ReadPhoneEvent(text, diag);
      Check(r);
      for (size_t i = 1; r.Ok() && i < r.records.size(); ++i)
        if (r.records[i - 1]->index > r.records[i]->index) std::abort();
      break;
    }
    case 3: Check(ReadEventPanelData(text, targets.autos, targets.events, diag)); break;
    case 4: Check(ReadMapData(text, targets.autos, targets.events, diag)); break;
    case 5: Check(ReadDialogData(text, diag)); break;
    case 6: Check(ReadDialogGroup(text, targets.lines, diag)); break;
    case 7: {
      auto r = ReadItem(text, diag);
      Check(r);
      for (const auto& item : r.records)
        if (item->targetEventIndex.empty()) std::abort();
      break;
    }
    case 8: {
      auto r = ReadTips(text, diag);
      Check(r);
      for (const auto& t : r.records)
        if (t->tipsList.empty() || t->tipsTitle.empty()) std::abort();
      break;
    }
    default: Check(ReadMazeData(text, diag)); break;
  }
  return 0;
}
