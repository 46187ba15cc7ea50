// SPDX-License-Identifier: GPL-3.0-or-later
// A thin owner of SQLite's C handles: the connection, a prepared statement and a transaction
// close, finalize and roll back on every way out. Failures are thrown as sqlite::Error with
// SQLite's result code, so that a caller can tell a damaged file from a busy one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kazane::sqlite {

class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    // SQLite's primary result code (SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_BUSY …).
    int code() const { return code_; }
    // The file is no database, or a damaged one.
    bool damaged() const;

private:
    int code_;
};

// `path` as an SQLite URI with immutable=1: the file is read as it stands, without locks and
// without making any file beside it (for SQLITE_OPEN_URI).
std::string immutableUri(const std::string& path);

class Statement;

class Database {
public:
    // sqlite3_open_v2 with these flags (SQLITE_OPEN_READONLY, …); throws when it fails.
    Database(const std::string& path, int flags);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return db_; }
    // One or more statements without parameters or results.
    void execute(const char* sql);
    // The first column of the first row of a query without parameters.
    std::int64_t integer(const char* sql);
    std::string text(const char* sql);
    std::int64_t lastInsertId() const;
    bool readOnly() const;

    // The statement of `sql`, prepared on its first use and kept until the connection closes,
    // ready to bind: a change that runs the same statement for each of many persons parses and
    // plans it once. The caller steps it to its end or resets it, so that it holds no read open.
    Statement& prepared(const std::string& sql);

private:
    sqlite3* db_ = nullptr;
    // Finalized before the connection closes: SQLite closes no connection with statements left.
    std::vector<std::pair<std::string, std::unique_ptr<Statement>>> prepared_;
};

class Statement {
public:
    Statement(const Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in SQL.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::optional<int> value);  // nothing binds NULL
    Statement& bind(int index, std::u16string_view text);
    // Bytes bound as text as they are: a file name, which SQLite hands to the system unchanged.
    Statement& bindBytes(int index, std::string_view bytes);
    // The highest parameter number ?N the statement holds.
    int parameterCount() const;
    // True with a row to read, false when the statement is done.
    bool step();
    // Ready to run again with new parameters.
    void reset();

    // Columns count from 0.
    std::int64_t integer(int column) const;
    // SQLite's type of the column's value: SQLITE_INTEGER, SQLITE_NULL, SQLITE_TEXT …
    int type(int column) const;
    int number(int column) const;  // an int column
    std::optional<int> optionalNumber(int column) const;
    std::u16string text(int column) const;
    std::string utf8(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// BEGIN IMMEDIATE: the write lock is taken at once (waiting out another writer for the busy
// timeout), so that two writers never deadlock halfway. Rolled back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

// The lines of SQLite's full integrity check (PRAGMA integrity_check) other than "ok": none for a
// sound database.
std::vector<std::string> integrityProblems(const Database& db);

// Every page of `from` copied over `to` by SQLite's online backup; throws when it fails.
void copyWhole(sqlite3* to, sqlite3* from);

}  // namespace kazane::sqlite
