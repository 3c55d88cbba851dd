/*
 * Wraps SQLite's C interface in two owning handles, one for the connection and one for a prepared
 * query. Opening sets a busy timeout, runs the set-up script and refuses a database that cannot be
 * written. A query's arguments are bound in order as it is built; each step then moves to a row
 * whose columns are read by an index from 0. Failures throw ServerError, except in the two
 * rollback functions, which are noexcept and ignore SQLite's result because the destructor of
 * Records calls them.
 */
#include "server/store/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/settings.h"

namespace Server {
namespace {

constexpr const char* KFileName = "server.sqlite";
// Two games may share one folder, each with a server of its own.
constexpr int KBusyTimeoutMs = 5000;

// A record is the truth. The columns beside it are copies that queries need.
constexpr const char* KSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        device_hash BLOB UNIQUE,
        name TEXT UNIQUE COLLATE NOCASE,
        level INTEGER,
        record BLOB);
    CREATE TABLE IF NOT EXISTS clans (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT UNIQUE COLLATE NOCASE,
        nation INTEGER,
        record BLOB);
)";

}  // namespace

Statement::Statement(sqlite3* database, const char* sql) : mDatabase(database), mHandle(nullptr, sqlite3_finalize) {
    sqlite3_stmt* handle = nullptr;
    // On failure SQLite sets the handle to null, so a throw here leaves nothing to finalize.
    Check(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr));
    mHandle.reset(handle);
}

void Statement::Bind(int64_t number) {
    // SQLite numbers placeholders from 1, so the count rises before use: the first Bind fills
    // parameter 1, the second parameter 2.
    Check(sqlite3_bind_int64(mHandle.get(), ++mBoundCount, number));
}

void Statement::Bind(std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's text need not outlive
    // this call.
    Check(sqlite3_bind_text64(mHandle.get(), ++mBoundCount, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Bind(Blob blob) {
    Check(sqlite3_bind_blob64(mHandle.get(), ++mBoundCount, blob.mBytes.data(), blob.mBytes.size(), SQLITE_TRANSIENT));
}

bool Statement::Next() {
    const int result = sqlite3_step(mHandle.get());
    // A good step answers ROW or DONE, never OK, which is the one result that Check lets pass.
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

int64_t Statement::Number(int column) const {
    return sqlite3_column_int64(mHandle.get(), column);
}

std::string Statement::Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(mHandle.get(), column));
    // SQLite gives a null pointer for NULL and for a blob without bytes; both become an empty
    // string.
    return bytes ? std::string(bytes, sqlite3_column_bytes(mHandle.get(), column)) : std::string();
}

void Statement::Check(int result) const {
    if (result != SQLITE_OK) throw ServerError(fmt::format("the database failed: {}", sqlite3_errmsg(mDatabase)));
}

Database::Database(const std::filesystem::path& folder) : mHandle(nullptr, sqlite3_close) {
    if (folder.empty()) {
        Open(":memory:");
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw ServerError(fmt::format("cannot use the folder {}: {}", folder.string(), error.message()));
    Open(std::filesystem::absolute(folder / KFileName).string());
}

bool Database::IsInTransaction() const {
    return sqlite3_get_autocommit(mHandle.get()) == 0;
}

void Database::RollBackTo(const char* savepoint) noexcept {
    if (!IsInTransaction()) return;
    // ROLLBACK TO undoes the changes but keeps the savepoint open; RELEASE then takes it off the
    // stack.
    const std::string sql = fmt::format("ROLLBACK TO {0}; RELEASE {0}", savepoint);
    sqlite3_exec(mHandle.get(), sql.c_str(), nullptr, nullptr, nullptr);
}

void Database::RollBack() noexcept {
    if (!sqlite3_get_autocommit(mHandle.get())) sqlite3_exec(mHandle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Open(const std::string& file) {
    sqlite3* handle = nullptr;
    const bool isOpen = sqlite3_open(file.c_str(), &handle) == SQLITE_OK;
    // SQLite usually hands out a handle even when opening fails. It must be closed all the same,
    // and the message below is read from it.
    mHandle.reset(handle);
    if (isOpen) sqlite3_busy_timeout(handle, KBusyTimeoutMs);
    if (!isOpen || sqlite3_exec(handle, KSetUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw ServerError(fmt::format("cannot use the database {}: {}", file, sqlite3_errmsg(handle)));
    }
    // SQLite falls back to reading only when it may not write the file, and the set-up can still
    // pass if the tables exist. Without this test the first change would fail instead.
    if (sqlite3_db_readonly(handle, "main") == 1) throw ServerError(fmt::format("cannot write the database {}", file));
}

}  // namespace Server
