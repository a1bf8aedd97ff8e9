#pragma once
// The preference store on disk: one SQLite file, one row per key.
//
// Every set, delete and DeleteAll is its own transaction and is on disk when
// it returns (WAL journal, synchronous=FULL): a process killed at any moment
// keeps every value whose set had returned, and the file is never left
// unreadable. Reads come from an in-memory copy loaded at open, so they cost
// a map lookup.
//
// The game must always start: a file that cannot be opened or is not a
// sound database is logged, renamed aside with a timestamp (kept for a
// look), and replaced by a fresh store; if even that fails the store lives
// in memory for this session. A failed write is logged and the value is
// kept in memory, so the session goes on.
//
// Main thread only.
#include <map>
#include <string>
#include <variant>

#include "engine/prefs/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace yh {

class SqlitePrefs : public Prefs {
 public:
  explicit SqlitePrefs(std::string path);
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  bool HasKey(const std::string& key) const override;
  std::string GetString(const std::string& key, const std::string& def = "") const override;
  int GetInt(const std::string& key, int def = 0) const override;
  void SetString(const std::string& key, const std::string& value) override;
  void SetInt(const std::string& key, int value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

  const std::string& Path() const { return path_; }
  // False when the store fell back to memory (nothing will survive a restart).
  bool OnDisk() const { return onDisk_; }
  // Where a broken store was moved at open, or "" when none was.
  const std::string& MovedAsidePath() const { return movedAside_; }

 private:
  using Value = std::variant<int, std::string>;
  struct Entry {
    Value value;
    bool stored = true;  // false after a failed write: the next set retries
  };

  // Opens `file`, checks it and loads every row; false (and closed) on any
  // failure.
  bool Open(const std::string& file);
  void Close();
  void MoveAside();
  void Write(const std::string& key, Value value);
  bool Step(sqlite3_stmt* stmt, const char* what);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  bool onDisk_ = false;
  std::string movedAside_;
  std::map<std::string, Entry, std::less<>> cache_;
};

}  // namespace yh
