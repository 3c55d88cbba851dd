#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

// Marks an argument of a query as bytes rather than text.
struct Blob {
    std::string_view mBytes;
};

// One query and the row that it stands on. Every failure throws ServerError.
class Statement {
public:
    Statement(sqlite3* database, const char* sql);

    void Bind(int64_t number);
    void Bind(std::string_view text);
    void Bind(Blob blob);

    // Moves to the next row; false behind the last.
    bool Next();
    int64_t Number(int column) const;
    std::string Bytes(int column) const;

private:
    void Check(int result) const;

    sqlite3* mDatabase;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> mHandle;
    int mBoundCount = 0;
};

// The server's SQLite file, with its tables made.
class Database {
public:
    // An empty path keeps everything in memory. Throws ServerError when the folder or the file cannot be used.
    explicit Database(const std::filesystem::path& folder);

    // The arguments fill the query's placeholders in order.
    template <class... Arguments>
    Statement Query(const char* sql, const Arguments&... arguments) {
        Statement statement(mHandle.get(), sql);
        (statement.Bind(arguments), ...);
        return statement;
    }

    template <class... Arguments>
    void Run(const char* sql, const Arguments&... arguments) {
        Query(sql, arguments...).Next();
    }

    bool IsInTransaction() const;
    // Ends an open transaction, if there is one, without its changes.
    void RollBack() noexcept;
    // Undoes what was done since the savepoint of that name, and ends it, unless the transaction has ended already.
    void RollBackTo(const char* savepoint) noexcept;

private:
    void Open(const std::string& file);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mHandle;
};

}  // namespace Server
