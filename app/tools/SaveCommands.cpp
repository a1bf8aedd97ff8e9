// youhe-tool save: look inside save strings and make them, for support and
// content authors.
//   save decode STRING   the state as one JSON object, entries in save order
//   save encode          that JSON on stdin -> the save string
//   save chapter N       the start string of chapter N (1, 2, 3)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "state/DataLoader.h"
#include "state/SaveData.h"
#include "state/SaveString.h"

namespace yh::tool {

namespace {

using Json = nlohmann::ordered_json;

// Out-of-range numbers are left for the writer to clamp (and report), but
// they must first fit an int.
int AsInt(const Json& j) {
  // Unsigned values are handled first because those above the int64 range would turn negative if
  // read as signed: 18446744073709551615 would become -1 instead of 2147483647. Callers must have
  // checked is_number_integer.
  if (j.is_number_unsigned()) return static_cast<int>(std::min<std::uint64_t>(j.get<std::uint64_t>(), INT32_MAX));
  // Negative numbers arrive here; -3000000000 becomes -2147483648.
  return static_cast<int>(std::clamp<std::int64_t>(j.get<std::int64_t>(), INT32_MIN, INT32_MAX));
}

// Uses the same keys and entry shapes that FromJson accepts, so decoded output can be fed back to
// encode. Switch 5 turned on is written as [5,true].
Json ToJson(const SaveData& s) {
  Json switches = Json::array(), variables = Json::array(), items = Json::array();
  for (const auto& [n, on] : s.switchList) switches.push_back({n, on});
  for (const auto& [n, v] : s.variableList) variables.push_back({n, v});
  for (const auto& it : s.itemList) items.push_back({it.itemIndex, it.itemCount, it.unlocked});
  return Json{{"switches", switches}, {"variables", variables}, {"items", items},
              {"map", s.mapIndex},     {"hp", s.selfHp},          {"phone", s.showMessage}};
}

// Fills `out`; false with a message naming the bad part.
bool FromJson(const Json& j, SaveData& out, std::string& error) {
  // Checking stops at the first bad part, and by then out may already hold earlier entries, so a
  // caller must discard it on false.
  if (!j.is_object()) {
    error = "expected a JSON object";
    return false;
  }
  // Checks a list whose entries have exactly width elements: two integers and, for width 3, a
  // boolean. take stores one entry and may return false only for a repeated number, since that is
  // what the message then says.
  auto pairs = [&](const char* key, size_t width, auto&& take) {
    // Indexing a const object with a missing key is undefined in nlohmann, so contains has to come
    // first.
    if (!j.contains(key)) return true;  // absent: empty
    const Json& list = j[key];
    if (!list.is_array()) {
      error = std::string("\"") + key + "\" must be an array";
      return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& e = list[i];
      // The array and size tests must precede e[0] and e[1], which are not bounds-checked.
      if (!e.is_array() || e.size() != width || !e[0].is_number_integer() || !e[1].is_number_integer() ||
          (width == 3 && !e[2].is_boolean())) {
        error = std::string("\"") + key + "\"[" + std::to_string(i) + "] is malformed: " + e.dump();
        return false;
      }
      if (!take(e)) {
        error = std::string("\"") + key + "\"[" + std::to_string(i) + "] repeats the number " + e[0].dump();
        return false;
      }
    }
    return true;
  };
  // Switch flags are booleans, so switches get their own check.
  auto switchesOk = [&] {
    if (!j.contains("switches")) return true;
    const Json& list = j["switches"];
    if (!list.is_array()) {
      error = "\"switches\" must be an array";
      return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& e = list[i];
      if (!e.is_array() || e.size() != 2 || !e[0].is_number_integer() || !e[1].is_boolean()) {
        error = "\"switches\"[" + std::to_string(i) + "] is malformed: " + e.dump();
        return false;
      }
      // Numbers are compared after AsInt has narrowed them: 3000000000 and 4000000000 both become
      // 2147483647, so the second is reported as a repeat.
      if (!out.switchList.TryAdd(AsInt(e[0]), e[1].get<bool>())) {
        error = "\"switches\"[" + std::to_string(i) + "] repeats the number " + e[0].dump();
        return false;
      }
    }
    return true;
  };
  if (!switchesOk()) return false;
  if (!pairs("variables", 2, [&](const Json& e) { return out.variableList.TryAdd(AsInt(e[0]), AsInt(e[1])); }))
    return false;
  // Items have no duplicate check; two entries with the same number are both kept, in input order.
  if (!pairs("items", 3, [&](const Json& e) {
        out.itemList.push_back({AsInt(e[0]), AsInt(e[1]), e[2].get<bool>()});
        return true;
      }))
    return false;
  // The pointers lead straight into out, and a key that is absent leaves the field at the value
  // SaveData gave it.
  for (auto [key, field] : {std::pair{"map", &out.mapIndex}, {"hp", &out.selfHp}, {"phone", &out.showMessage}}) {
    if (!j.contains(key)) continue;
    // 5.0 is stored as a float and is refused, as is true.
    if (!j[key].is_number_integer()) {
      error = std::string("\"") + key + "\" must be an integer";
      return false;
    }
    *field = AsInt(j[key]);
  }
  return true;
}

int Usage() {
  std::fputs("usage: youhe-tool save decode STRING | save encode < JSON | save chapter N\n", stderr);
  return 2;
}

}  // namespace

// RunPlay also calls this with a hand-built "decode" argument list to print its final state, so a
// change to decode's output or exit code changes play too.
int RunSave(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string verb = argv[1];
  if (verb == "decode" && argc == 3) {
    SaveData s;
    std::string error;
    if (!ReadSaveString(argv[2], s, error, SaveLog::Quiet)) {
      std::fprintf(stderr, "youhe-tool save decode: %s\n", error.c_str());
      return 1;
    }
    std::printf("%s\n", ToJson(s).dump().c_str());
    return 0;
  }
  if (verb == "encode" && argc == 2) {
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    // The false turns exceptions off: bad input yields a discarded value, which must be caught
    // before FromJson sees it.
    Json j = Json::parse(text, nullptr, false);
    SaveData s;
    std::string error;
    if (j.is_discarded()) error = "the input is not JSON";
    if (!error.empty() || !FromJson(j, s, error)) {
      std::fprintf(stderr, "youhe-tool save encode: %s\n", error.c_str());
      return 1;
    }
    std::printf("%s\n", WriteSaveString(s, SaveLog::Quiet).c_str());
    return 0;
  }
  if (verb == "chapter" && argc == 3) {
    const std::string n = argv[2];
    // Comparing whole strings refuses "01" or "2x", so n is a single digit below and '2' - '0'
    // gives 2.
    if (n != "1" && n != "2" && n != "3") {
      std::fprintf(stderr, "youhe-tool save chapter: no chapter \"%s\" (1, 2 or 3)\n", n.c_str());
      return 2;
    }
    std::printf("%s\n", DataLoader::ChapterStartString(n[0] - '0').c_str());
    return 0;
  }
  // A known verb with the wrong number of arguments ends up here too, for example encode followed
  // by a file name.
  return Usage();
}

}  // namespace yh::tool
