#pragma once
// Key/value preferences: strings and integers by key. A key holds one value of
// one kind; reading it as the other kind gives the default. Every set is
// durable when it returns (for the SQLite store).
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace yh {

class Prefs {
 public:
  virtual ~Prefs() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& def = "") const = 0;
  virtual int GetInt(const std::string& key, int def = 0) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
};

// For tests and headless tools: lives in memory only.
class MemoryPrefs : public Prefs {
 public:
  bool HasKey(const std::string& key) const override;
  std::string GetString(const std::string& key, const std::string& def = "") const override;
  int GetInt(const std::string& key, int def = 0) const override;
  void SetString(const std::string& key, const std::string& value) override;
  void SetInt(const std::string& key, int value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  size_t Size() const { return values_.size(); }

 private:
  std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace yh
