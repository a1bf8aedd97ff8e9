#include "engine/prefs/SqlitePrefs.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"

namespace yh {

namespace fs = std::filesystem;

namespace {

// WAL rather than a rollback journal: a commit is one append and one fsync
// of the log instead of journal write + sync + database write + sync +
// journal delete, so the frequent small sets of the game stay cheap, and a
// commit torn by a kill is a WAL frame whose checksum fails, dropped on the
// next open. synchronous=FULL syncs the log on every commit, so a set is
// durable across power loss, not only across a killed process.
constexpr const char* kSetup =
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::u8path(path), ec);
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::string path) : SqlitePrefs(std::move(path), Options{}) {}

SqlitePrefs::SqlitePrefs(std::string path, Options options) : path_(std::move(path)) {
  auto useReadOnly = [&](const char* why) {
    onDisk_ = true;
    readOnly_ = true;
    Log::Warning("preferences: " + path_ + " " + why + "; reading it, and keeping changes in memory for this session");
  };
  if (options.readOnly) {
    if (Exists(path_) && Open(path_, true) == OpenResult::Ok) {
      useReadOnly("is used by another game");
      return;
    }
    Close();
    cache_.clear();
    Log::Warning("preferences: nothing to read at " + path_ + "; keeping preferences in memory for this session");
    if (Open(":memory:") != OpenResult::Ok) Log::Error("preferences: cannot open an in-memory store");
    return;
  }

  std::error_code ec;
  fs::path parent = fs::u8path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  const OpenResult rw = Open(path_);
  if (rw == OpenResult::Ok) {
    onDisk_ = true;
    return;
  }
  // A store another process holds busy is sound and must not be touched.
  if (rw != OpenResult::Busy && Exists(path_)) {
    Close();
    const OpenResult ro = Open(path_, true);
    if (ro == OpenResult::Ok) {
      useReadOnly("cannot be written");
      return;
    }
    // Only a file that is not a sound database is moved aside; one we may
    // not read at all (another owner, a damaged disk) is left alone.
    if (rw == OpenResult::Damaged || ro == OpenResult::Damaged) {
      MoveAside();
      if (Open(path_) == OpenResult::Ok) {
        onDisk_ = true;
        return;
      }
    }
  }
  Close();
  Log::Error("preferences: cannot use " + path_ + "; keeping preferences in memory for this session");
  cache_.clear();
  if (Open(":memory:") != OpenResult::Ok) Log::Error("preferences: cannot open an in-memory store either");
}

SqlitePrefs::~SqlitePrefs() { Close(); }

void SqlitePrefs::Close() {
  for (sqlite3_stmt** s : {&upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

SqlitePrefs::OpenResult SqlitePrefs::Open(const std::string& file, bool readOnly) {
  Close();
  cache_.clear();
  auto isBusy = [&] {
    int code = db_ ? sqlite3_errcode(db_) & 0xff : 0;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
  };
  auto isDamaged = [&] {
    int code = db_ ? sqlite3_errcode(db_) & 0xff : 0;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
  };
  auto fail = [&](const char* what, bool busy = false) {
    Log::Error(std::string("preferences: ") + what + " " + file + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
    const bool damaged = isDamaged();
    if (!busy) Close();
    return busy ? OpenResult::Busy : damaged ? OpenResult::Damaged : OpenResult::Failed;
  };

  // Read-only, a store in WAL mode still wants its shared-memory file; where
  // that cannot be made (a read-only folder) the file is read as immutable:
  // we read it once, here, and never again.
  int rc;
  if (readOnly) {
    rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* probe = nullptr;
    bool readable = rc == SQLITE_OK && sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr) == SQLITE_OK &&
                    sqlite3_step(probe) == SQLITE_ROW;
    sqlite3_finalize(probe);
    if (!readable && !isDamaged()) {
      Close();
      std::string uri = "file:" + file + "?immutable=1";
      rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
  } else {
    rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  }
  if (rc != SQLITE_OK) return fail("cannot open");
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);
  if (!readOnly && sqlite3_db_readonly(db_, "main") == 1) return fail("read-only");

  // Reading the header first: a file that is not a database fails here.
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) return fail("cannot check", isBusy());
  rc = sqlite3_step(stmt);
  const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(stmt, 0) : nullptr;
  std::string verdictText = verdict ? reinterpret_cast<const char*>(verdict) : "";
  sqlite3_finalize(stmt);
  if (rc != SQLITE_ROW) return fail("cannot check", isBusy());
  if (verdictText != "ok") {
    Log::Error("preferences: damaged store " + file + ": " + verdictText);
    Close();
    return OpenResult::Damaged;
  }

  if (readOnly) {
    // An empty file has no table yet: nothing to read.
    if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'", -1, &stmt, nullptr) != SQLITE_OK)
      return fail("cannot read", isBusy());
    const bool hasTable = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 1;
    sqlite3_finalize(stmt);
    if (!hasTable) return OpenResult::Ok;
  } else if (file != ":memory:") {
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr) != SQLITE_OK) return fail("cannot set up", isBusy());
    rc = sqlite3_step(stmt);
    const unsigned char* mode = rc == SQLITE_ROW ? sqlite3_column_text(stmt, 0) : nullptr;
    std::string modeText = mode ? reinterpret_cast<const char*>(mode) : "";
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return fail("cannot set up", isBusy());
    // Where the file system has no shared memory SQLite keeps its rollback
    // journal; with synchronous=FULL that is just as durable, only slower.
    if (modeText != "wal") Log::Warning("preferences: journal mode " + modeText + " for " + file);
  }
  if (!readOnly && sqlite3_exec(db_, kSetup, nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail("cannot set up", isBusy());

  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK)
    return fail("unexpected layout in", isBusy());
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string k(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    switch (sqlite3_column_type(stmt, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
        if (v < INT_MIN || v > INT_MAX) {
          Log::Warning("preferences: integer out of range under \"" + k + "\"; clamped");
          v = v < INT_MIN ? INT_MIN : INT_MAX;
        }
        cache_[k] = Entry{static_cast<int>(v)};
        break;
      }
      case SQLITE_TEXT: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        cache_[k] = Entry{std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 1)))};
        break;
      }
      default:
        Log::Warning("preferences: ignoring a value of unknown kind under \"" + k + "\"");
    }
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return fail("cannot read", isBusy());
  if (readOnly) return OpenResult::Ok;  // no statements that write

  const char* kUpsert = "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
  if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &deleteAll_, nullptr) != SQLITE_OK)
    return fail("cannot prepare statements for");
  return OpenResult::Ok;
}

void SqlitePrefs::MoveAside() {
  std::string target = path_ + ".broken-" + Timestamp();
  for (int n = 2; Exists(target); ++n) target = path_ + ".broken-" + Timestamp() + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(fs::u8path(path_), fs::u8path(target), ec);
  if (ec) {
    Log::Error("preferences: cannot move the broken store " + path_ + " aside: " + ec.message());
    return;
  }
  // The journal files belong to the broken store; a fresh store must not
  // replay them.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (Exists(path_ + suffix)) fs::rename(fs::u8path(path_ + suffix), fs::u8path(target + suffix), ec);
  }
  movedAside_ = target;
  Log::Error("preferences: the store " + path_ + " was unreadable; moved it to " + target + " and started afresh");
}

bool SqlitePrefs::Step(sqlite3_stmt* stmt, const char* what) {
  if (!stmt) return false;
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc == SQLITE_DONE) return true;
  Log::Error(std::string("preferences: ") + what + " failed in " + path_ + ": " + sqlite3_errstr(rc));
  ++failedWrites_;
  return false;
}

void SqlitePrefs::Write(const std::string& key, Value value) {
  auto it = cache_.find(key);
  if (it != cache_.end() && it->second.stored && it->second.value == value) return;
  bool stored = false;
  if (upsert_) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const int* i = std::get_if<int>(&value)) {
      sqlite3_bind_int64(upsert_, 2, *i);
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    stored = Step(upsert_, "writing a preference");
  }
  cache_.insert_or_assign(key, Entry{std::move(value), stored});
}

bool SqlitePrefs::HasKey(const std::string& key) const { return cache_.find(key) != cache_.end(); }

std::string SqlitePrefs::GetString(const std::string& key, const std::string& def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  const std::string* s = std::get_if<std::string>(&it->second.value);
  return s ? *s : def;
}

int SqlitePrefs::GetInt(const std::string& key, int def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  const int* i = std::get_if<int>(&it->second.value);
  return i ? *i : def;
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }
void SqlitePrefs::SetInt(const std::string& key, int value) { Write(key, value); }

void SqlitePrefs::DeleteKey(const std::string& key) {
  cache_.erase(key);
  // Deleting a key that is not there is still sent: an earlier failed
  // write may have left a row the cache does not show.
  if (delete_) {
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    Step(delete_, "deleting a preference");
  }
}

void SqlitePrefs::DeleteAll() {
  cache_.clear();
  if (deleteAll_) Step(deleteAll_, "deleting all preferences");
}

}  // namespace yh
