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
  // Whether a set now survives a restart: false for a store that could only
  // be read, or that lives in memory because the disk could not be used.
  virtual bool Durable() const { return true; }
  // Writes that failed since the store was opened (a disk that filled up).
  virtual int FailedWrites() const { return 0; }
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
  bool Durable() const override { return durable_; }
  int FailedWrites() const override { return failedWrites_; }
  // Test knobs: a store that says it will not keep anything, and one whose
  // every later set fails (the value is still kept in memory, as on disk).
  void SetDurable(bool durable) { durable_ = durable; }
  void SetFailWrites(bool fail) { failWrites_ = fail; }

 private:
  bool durable_ = true;
  bool failWrites_ = false;
  int failedWrites_ = 0;
  std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace yh
