/*
 * Keeps preferences in a map whose values are either an int or a string, and counts simulated
 * write failures without dropping the value.
 */
#include "engine/prefs/Prefs.h"

namespace yh {

bool MemoryPrefs::HasKey(const std::string& key) const { return values_.count(key) != 0; }
std::string MemoryPrefs::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  // The kind is tested first because std::get throws on the wrong one; a key last set by SetInt
  // gives def here.
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return def;
  return std::get<std::string>(it->second);
}
int MemoryPrefs::GetInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return def;
  return std::get<int>(it->second);
}
void MemoryPrefs::SetString(const std::string& key, const std::string& value) {
  if (failWrites_) ++failedWrites_;
  values_[key] = value;
}
void MemoryPrefs::SetInt(const std::string& key, int value) {
  if (failWrites_) ++failedWrites_;
  // Replaces the kind along with the value.
  values_[key] = value;
}
void MemoryPrefs::DeleteKey(const std::string& key) { values_.erase(key); }
void MemoryPrefs::DeleteAll() { values_.clear(); }

}  // namespace yh
