// SPDX-License-Identifier: GPL-3.0-or-later
// The SQLite handles and their failures.
#include "book/sqlite.h"

#include <sqlite3.h>

#include <cstdio>

#include "chartfile/utf8.h"

namespace kazane::sqlite {
namespace {

// The connection's message is preferred; without a connection, SQLite's text for the code is used.
// `& 0xFF` keeps the primary code: SQLITE_BUSY_SNAPSHOT (517) becomes SQLITE_BUSY (5).
[[noreturn]] void fail(sqlite3* db, int code) {
    const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw Error(code & 0xFF, message);
}

}  // namespace

std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        // These three would begin a query, a fragment or an escape in the URI, so each is written
        // as %XX: "a?b" becomes "file:a%3Fb?immutable=1". Every other byte is copied as it is.
        if (c == '?' || c == '#' || c == '%') {
            // Room for "%3F" and its terminating NUL.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

bool Error::damaged() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }

Database::Database(const std::string& path, int flags) {
    const int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    // sqlite3_open_v2 can leave a handle even when it fails: its message is read first, then it is
    // closed (closing a null handle does nothing) and db_ is cleared.
    if (code != SQLITE_OK) {
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error(code & 0xFF, message);
    }
    // With extended codes off, each failure code SQLite returns is a primary one.
    sqlite3_extended_result_codes(db_, 0);
}

Database::~Database() {
    // The cached statements are finalized first, because sqlite3_close refuses a connection that
    // still has statements prepared.
    prepared_.clear();
    sqlite3_close(db_);
}

void Database::execute(const char* sql) {
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) fail(db_, code);
}

std::int64_t Database::integer(const char* sql) {
    Statement statement(*this, sql);
    // No row gives 0 here (and an empty string below), the same as a row that holds 0.
    return statement.step() ? statement.integer(0) : 0;
}

std::string Database::text(const char* sql) {
    Statement statement(*this, sql);
    return statement.step() ? statement.utf8(0) : std::string();
}

std::int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

// sqlite3_db_readonly gives -1 when there is no such database, so only 1 counts as read-only.
bool Database::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

Statement& Database::prepared(const std::string& sql) {
    // A linear search by exact text, and each distinct SQL text stays cached. The statement found
    // is reset with its bindings cleared, so every parameter must be bound again.
    for (auto& [text, statement] : prepared_) {
        if (text != sql) continue;
        statement->reset();
        return *statement;
    }
    prepared_.emplace_back(sql, std::make_unique<Statement>(*this, sql));
    return *prepared_.back().second;
}

Statement::Statement(const Database& db, std::string_view sql) : db_(db.handle()) {
    // The length is passed, so the view need not end in a NUL.
    const int code = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    if (code != SQLITE_OK) fail(db_, code);
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(int index, std::int64_t value) {
    const int code = sqlite3_bind_int64(statement_, index, value);
    if (code != SQLITE_OK) fail(db_, code);
    return *this;
}

Statement& Statement::bind(int index, std::optional<int> value) {
    const int code = value ? sqlite3_bind_int64(statement_, index, *value) : sqlite3_bind_null(statement_, index);
    if (code != SQLITE_OK) fail(db_, code);
    return *this;
}

Statement& Statement::bind(int index, std::u16string_view text) {
    // Bound as UTF-8: SQLite's UTF-16 binding takes a leading U+FEFF or U+FFFE for a byte order
    // mark and drops it. A surrogate without its other half, which no encoding can store, is
    // stored as U+FFFD.
    bool replaced = false;
    const std::string bytes = encodeUtf8(wellFormed(text, replaced));
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since `bytes` is destroyed when this returns.
    const int code = sqlite3_bind_text64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK) fail(db_, code);
    return *this;
}

Statement& Statement::bindBytes(int index, std::string_view bytes) {
    // The bytes are passed on without re-encoding.
    const int code = sqlite3_bind_text64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK) fail(db_, code);
    return *this;
}

int Statement::parameterCount() const { return sqlite3_bind_parameter_count(statement_); }

bool Statement::step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // The statement is reset before the throw, so that it releases what the failed step holds and
    // can be run again.
    sqlite3_reset(statement_);
    fail(db_, code);
}

void Statement::reset() {
    sqlite3_reset(statement_);
    // After clearing, any parameter not bound again is NULL.
    sqlite3_clear_bindings(statement_);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

int Statement::type(int column) const { return sqlite3_column_type(statement_, column); }

// sqlite3_column_int keeps only the low 32 bits of a larger value; readPersonRow reads integer()
// and checks the range instead.
int Statement::number(int column) const { return sqlite3_column_int(statement_, column); }

std::optional<int> Statement::optionalNumber(int column) const {
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_int(statement_, column);
}

std::string Statement::utf8(int column) const {
    const unsigned char* value = sqlite3_column_text(statement_, column);
    // NULL reads as an empty string, and the text ends at its first NUL byte.
    return value != nullptr ? reinterpret_cast<const char*>(value) : "";
}

std::u16string Statement::text(int column) const {
    // Read as UTF-8 and decoded here, for the same reason as the binding.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (bytes == nullptr) return {};
    // sqlite3_column_text is called before sqlite3_column_bytes, so the count is that of the UTF-8
    // form; unlike utf8(), embedded NULs are kept.
    return decodeUtf8(std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))));
}

Transaction::Transaction(Database& db) : db_(db) { db_.execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    // The rollback's result is ignored: a destructor cannot throw.
    if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    // done_ is set only after COMMIT succeeds, so a failed COMMIT is still rolled back by the
    // destructor.
    db_.execute("COMMIT");
    done_ = true;
}

std::vector<std::string> integrityProblems(const Database& db) {
    std::vector<std::string> problems;
    Statement integrity(db, "PRAGMA integrity_check");
    while (integrity.step())
        if (std::string line = integrity.utf8(0); line != "ok") problems.push_back(std::move(line));
    return problems;
}

void copyWhole(sqlite3* to, sqlite3* from) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (backup == nullptr) throw Error(sqlite3_errcode(to), sqlite3_errmsg(to));
    // -1 copies every page in one step.
    const int stepped = sqlite3_backup_step(backup, -1);
    // The backup is finished in every case, which frees it; a failed step is reported before a
    // failed finish.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        throw Error(stepped != SQLITE_DONE ? stepped & 0xFF : finished & 0xFF, sqlite3_errmsg(to));
}

}  // namespace kazane::sqlite
