#include "state/SaveString.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <unordered_set>

#include "engine/log/Log.h"
#include "state/SaveData.h"

namespace yh {

namespace {

constexpr int kMaxOf[] = {0, 9, 99, 999, 9999, 99999};

// Appends `value` as `width` digits, clamped into [lo, 10^width - 1].
void AppendField(std::string& out, int value, int width, int lo, const char* what) {
  int hi = kMaxOf[width];
  int v = std::clamp(value, lo, hi);
  if (v != value) {
    Log::Error(std::string("存档字段超出范围：") + what + " " + std::to_string(value) + " 写为 " + std::to_string(v));
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, v);
  out += buf;
}

std::string Pad2(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

std::string WriteSaveString(const SaveData& data, SaveLog log) {
  std::string out;
  out.reserve(32 + data.switchList.size() * 6 + data.variableList.size() * 8 + data.itemList.size() * 6);

  // Entries whose number clamps onto one already written are dropped: a
  // duplicate number would make the whole string unreadable.
  {
    std::string body;
    std::unordered_set<int> seen;
    int n = 0;
    for (const auto& [index, on] : data.switchList) {
      int key = std::clamp(index, 0, kMaxOf[5]);
      if (n == kMaxOf[5] || !seen.insert(key).second) {
        Log::Error("存档中开关" + std::to_string(index) + "无法写入，已丢弃");
        continue;
      }
      AppendField(body, index, 5, 0, "开关编号");
      body += on ? '0' : '1';
      ++n;
    }
    AppendField(out, n, 5, 0, "开关数量");
    out += body;
  }
  {
    std::string body;
    std::unordered_set<int> seen;
    int n = 0;
    for (const auto& [index, value] : data.variableList) {
      int key = std::clamp(index, 0, kMaxOf[5]);
      if (n == kMaxOf[5] || !seen.insert(key).second) {
        Log::Error("存档中变量" + std::to_string(index) + "无法写入，已丢弃");
        continue;
      }
      AppendField(body, index, 5, 0, "变量编号");
      if (value < 0) {
        body += '-';
        int v = std::max(value, -kMaxOf[2]);  // also keeps -value from overflowing
        if (v != value) Log::Error("存档字段超出范围：变量值 " + std::to_string(value) + " 写为 " + std::to_string(v));
        AppendField(body, -v, 2, 0, "变量值");
      } else {
        AppendField(body, value, 2, 0, "变量值");
      }
      ++n;
    }
    AppendField(out, n, 5, 0, "变量数量");
    out += body;
  }
  {
    int n = static_cast<int>(std::min<std::size_t>(data.itemList.size(), kMaxOf[3]));
    if (data.itemList.size() > static_cast<std::size_t>(n))
      Log::Error("存档物品数量" + std::to_string(data.itemList.size()) + "超出上限，只写入前" + std::to_string(n) + "个");
    AppendField(out, n, 3, 0, "物品数量");
    for (int i = 0; i < n; ++i) {
      const ItemState& item = data.itemList[i];
      AppendField(out, item.itemIndex, 3, 0, "物品编号");
      AppendField(out, item.itemCount, 2, 0, "物品数量");
      out += item.unlocked ? '0' : '1';
      if (log == SaveLog::Verbose)
        Log::Info("ID+" + Pad2(item.itemIndex) + ",Count+" + Pad2(item.itemCount) + "," +
                  (item.unlocked ? "True" : "False"));
    }
  }
  AppendField(out, data.mapIndex, 4, 0, "地图编号");
  AppendField(out, data.selfHp, 2, 0, "hp");
  AppendField(out, data.showMessage, 4, 0, "短信进度");
  return out;
}

namespace {

// Takes fixed-width fields off the front of the string. Every field is a
// decimal integer with an optional leading minus sign, the same in every
// position: the writer only puts one before a variable value, but a string
// from an older build or typed by hand with "-1" as a map or a count is still
// a readable save, and refusing it would send the player to recovery and wipe
// every preference.
class Cursor {
 public:
  Cursor(std::string_view text, std::string& error) : text_(text), error_(error) {}

  // A minus sign reads, but only a variable value (`signedValue`) keeps it:
  // any other field is held at zero, which is what the writer puts there, so
  // the state read writes back as it was read.
  bool Take(int width, const char* what, int& value, bool signedValue = false) {
    if (!TakeImpl(width, what, value)) return false;
    if (!signedValue && value < 0) value = 0;
    return true;
  }
  bool PeekIs(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

 private:
  bool TakeImpl(int width, const char* what, int& value) {
    if (text_.size() - pos_ < static_cast<std::size_t>(width)) {
      error_ = "第" + std::to_string(pos_ + 1) + "个字符起缺少" + what + "（需要" + std::to_string(width) +
               "位，只剩" + std::to_string(text_.size() - pos_) + "位）";
      return false;
    }
    std::string_view field = text_.substr(pos_, width);
    std::string_view digits = field;
    bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.remove_prefix(1);
    bool ok = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    int v = 0;
    if (ok) ok = std::from_chars(digits.data(), digits.data() + digits.size(), v).ec == std::errc();
    if (!ok) {
      error_ = "第" + std::to_string(pos_ + 1) + "个字符起的" + what + "\"" + std::string(field) + "\"不是数字";
      return false;
    }
    value = negative ? -v : v;
    pos_ += width;
    return true;
  }

  std::string_view text_;
  std::string& error_;
  std::size_t pos_ = 0;
};

}  // namespace

bool ReadSaveString(std::string_view text, SaveData& out, std::string& error, SaveLog log) {
  const bool verbose = log == SaveLog::Verbose;
  out = SaveData{};
  Cursor c(text, error);

  int n = 0;
  if (!c.Take(5, "开关数量", n)) return false;
  if (verbose) Log::Info("玩家当前使用了" + std::to_string(n) + "个开关");
  for (int i = 0; i < n; ++i) {
    int index = 0, flag = 0;
    if (!c.Take(5, "开关编号", index) || !c.Take(1, "开关状态", flag)) return false;
    if (!out.switchList.TryAdd(index, flag == 0)) {
      error = "开关" + std::to_string(index) + "重复出现";
      return false;
    }
  }

  if (!c.Take(5, "变量数量", n)) return false;
  if (verbose) Log::Info("玩家当前使用了" + std::to_string(n) + "个变量");
  for (int i = 0; i < n; ++i) {
    int index = 0, value = 0;
    if (!c.Take(5, "变量编号", index)) return false;
    bool ok = c.PeekIs('-') ? c.Take(3, "变量值", value, true) : c.Take(2, "变量值", value, true);
    if (!ok) return false;
    if (!out.variableList.TryAdd(index, value)) {
      error = "变量" + std::to_string(index) + "重复出现";
      return false;
    }
  }

  if (!c.Take(3, "物品数量", n)) return false;
  if (verbose) Log::Info("玩家共有" + std::to_string(n) + "个物品，其中");
  out.itemList.reserve(static_cast<std::size_t>(std::max(n, 0)));  // a negative count reads as none
  for (int i = 0; i < n; ++i) {
    ItemState item;
    int flag = 0;
    if (!c.Take(3, "物品编号", item.itemIndex) || !c.Take(2, "物品数量", item.itemCount) ||
        !c.Take(1, "物品解锁状态", flag))
      return false;
    item.unlocked = flag == 0;
    out.itemList.push_back(item);
  }

  if (!c.Take(4, "地图编号", out.mapIndex)) return false;
  if (verbose) Log::Info("玩家当前所在的地图是" + std::to_string(out.mapIndex));
  if (!c.Take(2, "hp", out.selfHp)) return false;
  if (verbose) Log::Info("玩家当前的hp是" + std::to_string(out.selfHp) + "点");
  if (!c.Take(4, "短信进度", out.showMessage)) return false;
  if (verbose) Log::Info("玩家当前的短信进度是" + std::to_string(out.showMessage));
  return true;
}

std::string SaveForLog(std::string_view save) {
  const char* whole = std::getenv("YOUHE_LOG_SAVES");
  if (whole && std::string_view(whole) == "1") return std::string(save);
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : save) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "存档长度 %zu，摘要 %016llx", save.size(), static_cast<unsigned long long>(h));
  return buf;
}

}  // namespace yh
