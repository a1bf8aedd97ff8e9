#pragma once
// Internal to the content readers: walks a data file record by record and
// converts field texts by their packed shapes, locating every fault.
//
// The file is streamed (no JSON tree is built): the top level must be an
// object of records, each record an object of scalar fields. Every field is
// kept as text, as the data format reads it: a string as its characters, a
// number as its decimal text, null as empty text. Records are handed over in
// file order, duplicates included (lookups take the first).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentReaders.h"

namespace yh::content {

// Ranges a value of the story may take. A variable or an item count is two
// digits in the save string, so anything wider would break the save (and an
// add of a huge value overflowed); a wait or a move longer than an hour is a
// soft lock, not a pause. Out-of-range values are refused with a located
// error like any value that does not convert.
inline constexpr int kMaxStoryValue = 99;
inline constexpr float kMaxSeconds = 3600.0f;
// One text field of a data file; a dialogue line is a few dozen characters,
// and one of megabytes would cost gigabytes to lay out.
inline constexpr std::size_t kMaxFieldBytes = 16 * 1024;

struct RawField {
  std::string key;
  std::string text;
};

// One record as read: its member name and its fields in file order.
struct RawRecord {
  std::string name;
  std::vector<RawField> fields;
  size_t count = 0;  // fields in use (the vector is reused between records)
  const std::string* Find(std::string_view key) const;
};

// Calls onRecord for each record in order. onRecord returns false to stop
// (it has set *error). Returns false with *error set on any fault.
bool ScanRecords(std::string_view text, const char* file, const std::function<bool(const RawRecord&)>& onRecord,
                 ContentError* error);

// Typed access to the fields of one record. Each getter returns false after
// filling the error with the file, record and key; chain them with && so
// reading stops at the first fault, in field order.
class Fields {
 public:
  Fields(const char* file, const RawRecord& rec, ContentError* error) : file_(file), rec_(rec), error_(error) {}

  bool RecordNumber(int& out);
  // The raw text; nullptr with a "missing" fault.
  const std::string* Required(std::string_view key);
  const std::string* Optional(std::string_view key) const { return rec_.Find(key); }

  bool Text(std::string_view key, std::string& out);
  bool Int(std::string_view key, int& out);
  bool Real(std::string_view key, float& out);
  // A duration: a number within 0..kMaxSeconds.
  bool Seconds(std::string_view key, float& out);
  // oneIsYes: 1 is yes, anything else no; otherwise 0 is yes, anything else no.
  bool Flag(std::string_view key, bool& out, bool oneIsYes);
  bool Point(std::string_view key, Vec2& out);
  bool NumberList(std::string_view key, std::vector<int>& out, char sep = '|', bool allowEmpty = true);
  bool Switches(std::string_view key, SwitchMap& out);
  bool Counts(std::string_view key, CountMap& out);
  bool Variables(std::string_view key, VariableMap& out);
  bool Moves(std::string_view key, MoveMap& out);
  // Absent key or empty text: none.
  bool TipsPointer(std::string_view key, std::optional<TargetTipsData>& out);

  // Shape converters on a text already fetched (for special cases).
  bool PointText(std::string_view key, std::string_view text, Vec2& out);
  bool Fail(std::string_view key, std::string what);

 private:
  template <class Map, class Body>
  bool ForEachEntry(std::string_view key, Map& out, size_t need, Body body);
  bool BadPart(std::string_view key, std::string_view entry, size_t part, const char* needs);

  const char* file_;
  const RawRecord& rec_;
  ContentError* error_;
  std::vector<std::string_view> entries_;
  std::vector<std::string_view> parts_;
};

// A message when seconds is outside 0..kMaxSeconds (or a story value outside
// -kMaxStoryValue..kMaxStoryValue), else empty.
std::string SecondsOutOfRange(float seconds);
std::string StoryValueOutOfRange(int value);

// Splits at sep; an empty text gives one empty part.
void Split(std::string_view text, char sep, std::vector<std::string_view>& out);
// Optionally signed decimal; blanks around the number are ignored, so
// "5, 0" reads like "5,0". Reals use "." and refuse inf/nan.
bool ParseInt(std::string_view text, int& out);
bool ParseReal(std::string_view text, float& out);
// Shortest text that reads back as the same float ("0.5", "120").
std::string FormatReal(float v);
// "\"abc\"" for messages.
std::string Quoted(std::string_view text);

}  // namespace yh::content
