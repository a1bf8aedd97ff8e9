/*
 * Turns the text of one data file into records and the fields of a record into typed values.
 * ScanRecords runs nlohmann's SAX parser over a Scanner, which follows the nesting in depth_,
 * fills one reused RawRecord and hands it to the callback when the record's object closes. Fields
 * then looks keys up in such a record and converts their texts with Split, ParseInt and ParseReal.
 * A fault fills the caller's ContentError and returns false, which travels back through the parser
 * and ends the scan. The next record overwrites the one handed over, so a callback must copy what
 * it wants to keep.
 */
#include "content/RecordScanner.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Charconv.h"

namespace yh::content {

namespace {

// std::from_chars skips no blanks itself, so the number parsers trim first. The result is a view
// into the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Streams the file into RawRecords. Depth 0: before the top level; 1: inside
// the top-level object (keys are record names); 2: inside a record.
class Scanner {
 public:
  using json = nlohmann::json;

  // The callback is kept by reference and the file name and error by pointer, so all three must
  // outlive the scanner.
  Scanner(const char* file, const std::function<bool(const RawRecord&)>& onRecord, ContentError* error)
      : file_(file), onRecord_(onRecord), error_(error) {}

  // True once this scanner has filled the error (not the record callback).
  bool Failed() const { return failed_; }

  // Null counts as a present field with empty text, so Find returns an empty string for it and Int
  // reports "is empty" rather than "missing".
  bool null() { return Scalar(std::string_view{}, "null"); }
  // nullopt marks a value without a text form, which Scalar refuses inside a record: true gives
  // "is true, needs text or a number".
  bool boolean(bool v) { return Scalar(std::nullopt, v ? "true" : "false"); }
  bool number_integer(json::number_integer_t v) { return ScalarNumber(std::to_string(v)); }
  bool number_unsigned(json::number_unsigned_t v) { return ScalarNumber(std::to_string(v)); }
  // Takes the number as spelled in the file, not the parsed double, so no digits are lost or
  // added. A field written 5.0 stays "5.0", which ParseInt later refuses.
  bool number_float(json::number_float_t, const std::string& raw) { return ScalarNumber(raw); }
  bool string(std::string& v) { return Scalar(std::string_view(v), "a string"); }
  bool binary(json::binary_t&) { return Scalar(std::nullopt, "binary"); }

  bool start_object(std::size_t) {
    switch (depth_) {
      case 0: depth_ = 1; return true;
      case 1:
        depth_ = 2;
        // Only the count is reset; the old slots and their string buffers stay for reuse, so
        // nothing may read fields at or past count.
        record_.count = 0;
        return true;
      default: return Fail(record_.name, key_, "is an object, needs text or a number");
    }
  }
  // Closing at depth 2 completes a record, and the callback's answer goes straight to the parser:
  // false stops the file there. Closing at depth 1 ends the top-level object.
  bool end_object() {
    if (depth_ == 2) {
      depth_ = 1;
      return onRecord_(record_);
    }
    depth_ = 0;
    return true;
  }
  // An array is refused at every depth; depth_ only decides which message locates it.
  bool start_array(std::size_t) {
    if (depth_ == 0) return Fail("", "", "the top level is an array, needs an object of records");
    if (depth_ == 1) return Fail(record_.name, "", "is an array, needs an object of fields");
    return Fail(record_.name, key_, "is an array, needs text or a number");
  }
  // Required by the SAX interface; start_array always returns false, so parsing stops before an
  // array can close.
  bool end_array() { return true; }

  // The same event means a record name at depth 1 and a field key at depth 2. Repeated field keys
  // are refused here, before their value arrives, while repeated record names pass.
  bool key(std::string& k) {
    if (depth_ == 1) {
      record_.name = k;
      return true;
    }
    key_ = k;
    // Find looks only at the slots in use, so a key left over from the previous record does not
    // count as a repeat.
    if (record_.Find(k)) return Fail(record_.name, key_, "appears twice in the record");
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    std::string what = ex.what();
    // Drop the library's "[json.exception.parse_error.101] " tag.
    if (!what.empty() && what.front() == '[') {
      auto close = what.find("] ");
      if (close != std::string::npos) what.erase(0, close + 2);
    }
    // What remains is the library's own wording. The failure belongs to the whole file, so record
    // and key stay empty.
    return Fail("", "", "not valid JSON: " + what);
  }

 private:
  bool ScalarNumber(const std::string& text) { return Scalar(std::string_view(text), "a number"); }

  // text: the field's text, or nullopt for a value that has none (booleans).
  bool Scalar(std::optional<std::string_view> text, const char* kind) {
    // The depth checks come before the text check, so a misplaced boolean is reported as a wrong
    // structure and not as a wrong field value.
    if (depth_ == 0) return Fail("", "", std::string("the top level is ") + kind + ", needs an object of records");
    if (depth_ == 1) return Fail(record_.name, "", std::string("is ") + kind + ", needs an object of fields");
    if (!text) return Fail(record_.name, key_, std::string("is ") + kind + ", needs text or a number");
    // The vector grows only when this record has more fields than any record before it.
    if (record_.count == record_.fields.size()) record_.fields.emplace_back();
    // The limit counts bytes, not characters: 16384 bytes pass and 16385 are refused, before the
    // text is copied into the record.
    if (text->size() > kMaxFieldBytes)
      return Fail(record_.name, key_,
                  "is " + std::to_string(text->size()) + " bytes long, more than " + std::to_string(kMaxFieldBytes));
    // The slot is counted as used only after all checks have passed; assign then reuses the
    // buffers its strings already own.
    RawField& f = record_.fields[record_.count++];
    f.key.assign(key_);
    f.text.assign(*text);
    return true;
  }

  // Keeps the first fault and ignores later ones. It returns false so that a callback can report
  // and stop the parser in one statement.
  bool Fail(const std::string& record, const std::string& key, std::string what) {
    if (failed_) return false;
    failed_ = true;
    *error_ = ContentError{file_, record, key, std::move(what)};
    return false;
  }

  const char* file_;
  const std::function<bool(const RawRecord&)>& onRecord_;
  ContentError* error_;
  int depth_ = 0;
  bool failed_ = false;
  // The single record reused for the whole file; the callback receives a reference to it.
  RawRecord record_;
  std::string key_;
};

}  // namespace

// Searches up to count and not fields.size(), because slots beyond count still hold texts of
// earlier records. The returned pointer is good only until the record is refilled.
const std::string* RawRecord::Find(std::string_view key) const {
  for (size_t i = 0; i < count; ++i)
    if (fields[i].key == key) return &fields[i].text;
  return nullptr;
}

bool ScanRecords(std::string_view text, const char* file, const std::function<bool(const RawRecord&)>& onRecord,
                 ContentError* error) {
  // Tells a stop asked for by the callback, which has set *error itself, from a parser failure, so
  // the general message below does not overwrite the callback's error.
  bool stoppedByRecord = false;
  auto wrapped = [&](const RawRecord& rec) {
    if (onRecord(rec)) return true;
    stoppedByRecord = true;
    return false;
  };
  // Scanner stores a reference to a std::function. Passing the lambda directly would bind that
  // reference to a temporary that is gone once the constructor returns.
  std::function<bool(const RawRecord&)> fn = wrapped;
  Scanner scanner(file, fn, error);
  // Exceptions thrown by the parser or by onRecord end here and become a ContentError, so callers
  // deal with one kind of failure.
  try {
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &scanner);
    if (ok) return true;
    if (!scanner.Failed() && !stoppedByRecord) *error = ContentError{file, "", "", "could not be read"};
    return false;
  } catch (const std::exception& e) {
    *error = ContentError{file, "", "", std::string("could not be read: ") + e.what()};
    return false;
  }
}

// Empty parts are kept: "1||2" gives "1", "" and "2", and a trailing separator adds an empty last
// part. The parts are views, so text must outlive out.
void Split(std::string_view text, char sep, std::vector<std::string_view>& out) {
  out.clear();
  size_t start = 0;
  for (;;) {
    size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      out.push_back(text.substr(start));
      return;
    }
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

bool ParseInt(std::string_view text, int& out) {
  text = Trim(text);
  // from_chars accepts a leading minus but no plus, so the plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up: "12a" stops at the "a" and is refused, though out already
  // holds 12. A value too large for int fails through ec.
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseReal(std::string_view text, float& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  // Spelled-out specials are not reals in a data file.
  for (char c : text)
    if (c == 'i' || c == 'I' || c == 'n' || c == 'N' || c == 'x' || c == 'X') return false;
  auto [end, ec] = yh::FromChars(text.data(), text.data() + text.size(), out);
  // The isfinite test also refuses a conversion that ends in infinity.
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

std::string FormatReal(float v) {
  char buf[32];
  auto [end, ec] = yh::ToChars(buf, buf + sizeof buf, v);
  // The conversion writes no terminating zero, so the string is built from the range up to end.
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

std::string Quoted(std::string_view text) {
  std::string s;
  s.reserve(text.size() + 2);
  s += '"';
  s += text;
  s += '"';
  return s;
}

// --- Fields ---

bool Fields::Fail(std::string_view key, std::string what) {
  *error_ = ContentError{file_, rec_.name, std::string(key), std::move(what)};
  // Unlike the scanner's Fail, this one replaces any earlier error. Callers must stop at the first
  // false for the first fault to survive.
  return false;
}

// The fault lies in the record's name and not in a field, so the error carries an empty key.
bool Fields::RecordNumber(int& out) {
  if (ParseInt(rec_.name, out)) return true;
  *error_ = ContentError{file_, rec_.name, "", "the record name is not a number"};
  return false;
}

// A field that is present but empty is not missing; each getter decides for itself whether empty
// text is allowed.
const std::string* Fields::Required(std::string_view key) {
  const std::string* t = rec_.Find(key);
  if (!t) Fail(key, "missing");
  return t;
}

bool Fields::Text(std::string_view key, std::string& out) {
  const std::string* t = Required(key);
  if (!t) return false;
  out = *t;
  return true;
}

bool Fields::Int(std::string_view key, int& out) {
  const std::string* t = Required(key);
  if (!t) return false;
  // Checked apart from ParseInt so that the message says the field is empty instead of quoting
  // nothing.
  if (t->empty()) return Fail(key, "is empty, needs an integer");
  if (!ParseInt(*t, out)) return Fail(key, Quoted(*t) + " is not an integer");
  return true;
}

bool Fields::Real(std::string_view key, float& out) {
  const std::string* t = Required(key);
  if (!t) return false;
  if (t->empty()) return Fail(key, "is empty, needs a number");
  if (!ParseReal(*t, out)) return Fail(key, Quoted(*t) + " is not a number");
  return true;
}

// out is already written when the range check fails, so it must not be used after a false return.
bool Fields::Seconds(std::string_view key, float& out) {
  if (!Real(key, out)) return false;
  if (std::string why = SecondsOutOfRange(out); !why.empty()) return Fail(key, why);
  return true;
}

std::string SecondsOutOfRange(float seconds) {
  // Written as "inside the range" so that a NaN, for which both comparisons are false, also gets a
  // message. 0 and 3600 themselves pass.
  if (seconds >= 0 && seconds <= kMaxSeconds) return {};
  return FormatReal(seconds) + " s is outside 0.." + FormatReal(kMaxSeconds) + " s";
}

std::string StoryValueOutOfRange(int value) {
  // Both ends are included: 99 and -99 pass, 100 is refused.
  if (value >= -kMaxStoryValue && value <= kMaxStoryValue) return {};
  return std::to_string(value) + " is outside -" + std::to_string(kMaxStoryValue) + ".." +
         std::to_string(kMaxStoryValue) + " (the save holds two digits)";
}

bool Fields::Flag(std::string_view key, bool& out, bool oneIsYes) {
  int v = 0;
  if (!Int(key, v)) return false;
  out = oneIsYes ? v == 1 : v == 0;
  return true;
}

// Splits into the shared parts_, so the parts of an earlier split are lost. Parts after the second
// are ignored, and out.x may be set even when y fails.
bool Fields::PointText(std::string_view key, std::string_view text, Vec2& out) {
  if (text.empty()) return Fail(key, "is empty, needs a point x,y");
  Split(text, ',', parts_);
  if (parts_.size() < 2)
    return Fail(key, Quoted(text) + " has " + std::to_string(parts_.size()) + " part, needs 2 (x,y)");
  if (!ParseReal(parts_[0], out.x)) return Fail(key, "x " + Quoted(parts_[0]) + " is not a number");
  if (!ParseReal(parts_[1], out.y)) return Fail(key, "y " + Quoted(parts_[1]) + " is not a number");
  return true;
}

bool Fields::Point(std::string_view key, Vec2& out) {
  const std::string* t = Required(key);
  return t && PointText(key, *t, out);
}

bool Fields::NumberList(std::string_view key, std::vector<int>& out, char sep, bool allowEmpty) {
  const std::string* t = Required(key);
  if (!t) return false;
  out.clear();
  // Handled before Split, which would turn empty text into one empty entry that ParseInt refuses.
  if (t->empty()) {
    if (allowEmpty) return true;
    return Fail(key, "is empty, needs at least one number");
  }
  Split(*t, sep, entries_);
  out.reserve(entries_.size());
  for (std::string_view e : entries_) {
    int v = 0;
    if (!ParseInt(e, v)) return Fail(key, "entry " + Quoted(e) + " is not an integer");
    out.push_back(v);
  }
  return true;
}

namespace {

template <class Map>
bool KeyTaken(const Map& map, int k) {
  for (const auto& entry : map)
    if (entry.first == k) return true;
  return false;
}

}  // namespace

// Shared walk over the entries of a packed map: checks the part count,
// parses the key, refuses a repeated key; body(entry, key) converts the rest
// of parts_ and appends.
template <class Map, class Body>
bool Fields::ForEachEntry(std::string_view key, Map& out, size_t need, Body body) {
  const std::string* t = Required(key);
  if (!t) return false;
  out.clear();
  if (t->empty()) return true;
  // Entries and their parts need separate buffers: the inner Split clears parts_ on each round
  // while this loop is still walking entries_.
  Split(*t, '|', entries_);
  out.reserve(entries_.size());
  for (std::string_view e : entries_) {
    Split(e, ',', parts_);
    // need is a minimum; further parts in an entry are ignored.
    if (parts_.size() < need)
      return Fail(key, "entry " + Quoted(e) + " has " + std::to_string(parts_.size()) +
                           (parts_.size() == 1 ? " part" : " parts") + ", needs " + std::to_string(need));
    int n = 0;
    if (!ParseInt(parts_[0], n)) return BadPart(key, e, 0, "an integer");
    // Must run before body, which appends the key to out.
    if (KeyTaken(out, n)) return Fail(key, "entry " + Quoted(e) + ": " + std::to_string(n) + " appears twice");
    if (!body(e, n)) return false;
  }
  return true;
}

// Reads the offending text from parts_, so call it before anything splits again.
bool Fields::BadPart(std::string_view key, std::string_view entry, size_t part, const char* needs) {
  return Fail(key, "entry " + Quoted(entry) + ": " + Quoted(parts_[part]) + " is not " + needs);
}

bool Fields::Switches(std::string_view key, SwitchMap& out) {
  return ForEachEntry(key, out, 2, [&](std::string_view e, int n) {
    int v = 0;
    if (!ParseInt(parts_[1], v)) return BadPart(key, e, 1, "an integer");
    // 0 stands for on: "3,0|7,1" gives (3, true) and (7, false).
    out.emplace_back(n, v == 0);
    return true;
  });
}

bool Fields::Counts(std::string_view key, CountMap& out) {
  return ForEachEntry(key, out, 2, [&](std::string_view e, int n) {
    int c = 0;
    if (!ParseInt(parts_[1], c)) return BadPart(key, e, 1, "an integer");
    // Negative counts down to -99 are accepted, so "5,-2" gives (5, -2).
    if (std::string why = StoryValueOutOfRange(c); !why.empty()) return Fail(key, "entry " + Quoted(e) + ": " + why);
    out.emplace_back(n, c);
    return true;
  });
}

// The entry order is number, value, type: "4,10,1" gives variable 4 the value 10 and type 1. Only
// the value is checked for range.
bool Fields::Variables(std::string_view key, VariableMap& out) {
  return ForEachEntry(key, out, 3, [&](std::string_view e, int n) {
    VariableData d;
    if (!ParseInt(parts_[1], d.value)) return BadPart(key, e, 1, "an integer");
    if (!ParseInt(parts_[2], d.type)) return BadPart(key, e, 2, "an integer");
    if (std::string why = StoryValueOutOfRange(d.value); !why.empty())
      return Fail(key, "entry " + Quoted(e) + ": " + why);
    out.emplace_back(n, d);
    return true;
  });
}

// The time comes before the position: "2,0.5,100,-30" moves object 2 to (100, -30) in 0.5 s.
bool Fields::Moves(std::string_view key, MoveMap& out) {
  return ForEachEntry(key, out, 4, [&](std::string_view e, int n) {
    DotweenMoveData d;
    if (!ParseReal(parts_[1], d.moveTime)) return BadPart(key, e, 1, "a number");
    if (std::string why = SecondsOutOfRange(d.moveTime); !why.empty())
      return Fail(key, "entry " + Quoted(e) + ": " + why);
    if (!ParseReal(parts_[2], d.targetPos.x)) return BadPart(key, e, 2, "a number");
    if (!ParseReal(parts_[3], d.targetPos.y)) return BadPart(key, e, 3, "a number");
    out.emplace_back(n, d);
    return true;
  });
}

// The two numbers are separated by "|" and not by a comma: "26|0" is record 26, page 0. They are
// collected in a local first, so out stays empty after a fault.
bool Fields::TipsPointer(std::string_view key, std::optional<TargetTipsData>& out) {
  out.reset();
  const std::string* t = rec_.Find(key);
  if (!t || t->empty()) return true;
  Split(*t, '|', parts_);
  if (parts_.size() < 2)
    return Fail(key, Quoted(*t) + " has 1 part, needs 2 (hint record|page)");
  TargetTipsData d;
  if (!ParseInt(parts_[0], d.tipsIndex)) return Fail(key, Quoted(parts_[0]) + " is not an integer");
  if (!ParseInt(parts_[1], d.tipsListIndex)) return Fail(key, Quoted(parts_[1]) + " is not an integer");
  out = d;
  return true;
}

}  // namespace yh::content
