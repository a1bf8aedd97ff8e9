#pragma once
// The preference store on disk: one SQLite file, one row per key.
//
// Every set, delete and DeleteAll is its own transaction and is on disk when
// it returns (WAL journal, synchronous=FULL): a process killed at any moment
// keeps every value whose set had returned, and the file is never left
// unreadable. Reads come from an in-memory copy loaded at open, so they cost
// a map lookup.
//
// The game must always start, and a player's progress is never hidden:
//   - a store that opens but cannot be written (a read-only file or folder,
//     another owner, a full disk) is used read-only: every value is read,
//     sets stay in memory, nothing is renamed;
//   - only a file that is not a sound database (it cannot be read) is renamed
//     aside with a timestamp (kept for a look) and replaced by a fresh store;
//   - anything else, and a fresh store that cannot be made, lives in memory
//     for this session.
// A failed write is logged and counted and the value is kept in memory, so
// the session goes on; Durable() and FailedWrites() let the game tell the
// player that progress is not being kept.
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
  struct Options {
    // Read what is stored, never write (a second game on the same folder).
    bool readOnly = false;
  };
  explicit SqlitePrefs(std::string path);
  SqlitePrefs(std::string path, Options options);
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
  // True when the store on disk was read but will not be written.
  bool ReadOnly() const { return readOnly_; }
  bool Durable() const override { return onDisk_ && !readOnly_; }
  int FailedWrites() const override { return failedWrites_; }
  // Where a broken store was moved at open, or "" when none was.
  const std::string& MovedAsidePath() const { return movedAside_; }

 private:
  using Value = std::variant<int, std::string>;
  struct Entry {
    Value value;
    bool stored = true;  // false after a failed write: the next set retries
  };

  enum class OpenResult { Ok, Busy, Damaged, Failed };
  // Opens `file`, checks it and loads every row; on any failure closes it
  // (except for Busy) and says whether the file itself is damaged.
  OpenResult Open(const std::string& file, bool readOnly = false);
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
  bool readOnly_ = false;
  int failedWrites_ = 0;
  std::string movedAside_;
  std::map<std::string, Entry, std::less<>> cache_;
};

}  // namespace yh
