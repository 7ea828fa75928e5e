/*
 * Runs single SQL statements over an SQLite connection and carries values between Value and
 * SQLite's types. The constructor either keeps an open Connection or stores the reason in
 * whyClosed_, which execute() returns while there is no connection. execute() compiles the
 * statement, checks that no other follows, binds the parameters and steps through the rows, and an
 * SQLite failure on the way comes back in the result's error.
 */
#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <cmath>

#include "platform/base/Format.h"

namespace kw {

namespace {

/// Every whole number up to this size is exact in a `double`.
constexpr double kLargestExactInteger = 9007199254740992.0;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Compiles the first statement of `sql` and leaves the rest there. Null when there is none.
Statement takeStatement(sqlite3* database, std::string_view& sql) {
    sqlite3_stmt* statement = nullptr;
    const char* rest = sql.data();
    sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, &rest);
    sql.remove_prefix(rest - sql.data());
    return {statement, sqlite3_finalize};
}

bool bind(sqlite3_stmt* statement, int position, const Value& value) {
    // Stays as it is for a value that fits none of the kinds below, so that bindAll() can report
    // its type.
    int code = SQLITE_MISMATCH;
    if (value.isNothing()) {
        code = sqlite3_bind_null(statement, position);
    } else if (const auto flag = value.flag()) {
        code = sqlite3_bind_int(statement, position, *flag ? 1 : 0);
    } else if (const auto number = value.number()) {
        // As an integer, 7 reads "7" in a text column, not "7.0".
        const bool isWhole =
            *number == std::floor(*number) && std::abs(*number) <= kLargestExactInteger;
        code = isWhole ? sqlite3_bind_int64(statement, position, std::llround(*number))
                       : sqlite3_bind_double(statement, position, *number);
    } else if (const auto text = value.text()) {
        // SQLite must copy the bytes, because `text` is gone before the statement runs.
        code = sqlite3_bind_text64(statement, position, text->data(), text->size(),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return code == SQLITE_OK;
}

/// Gives what went wrong, if anything did.
std::optional<std::string> bindAll(sqlite3_stmt* statement, const std::vector<Value>& parameters) {
    const int count = sqlite3_bind_parameter_count(statement);
    // SQLite treats an unbound parameter as NULL, so without this check too few values would pass
    // unnoticed.
    if (count != static_cast<int>(parameters.size())) {
        return format("the statement takes %d parameters, not %d", count, parameters.size());
    }
    for (int position = 1; position <= count; ++position) {
        const Value& value = parameters[position - 1];
        if (!bind(statement, position, value)) {
            return format("cannot bind a %s to parameter %d", value.typeName(), position);
        }
    }
    return std::nullopt;
}

Value columnOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default: break;
    }
    // TEXT and BLOB are read alike, by length, so zero bytes inside them survive. SQLite gives a
    // null pointer for an empty BLOB, which becomes an empty text.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

Value rowOf(sqlite3_stmt* statement) {
    Value row = Value::record();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.set(sqlite3_column_name(statement, column), columnOf(statement, column));
    }
    return row;
}

}  // namespace

struct Database::Connection {
    // Closes the handle before the guard is let go, since members are destroyed after this body.
    // Closing a null handle does nothing.
    ~Connection() { sqlite3_close(handle); }

    sqlite3* handle = nullptr;
    /// SQLite keeps its file whole whenever the process ends, but a statement cut short is lost.
    std::shared_ptr<WriteGuard> writeGuard;
};

Database::Database(std::string_view name, Directory directory) {
    const int flags = directory == Directory::Resource ? SQLITE_OPEN_READONLY
                                                       : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    auto connection = std::make_unique<Connection>();
    connection->writeGuard = files().writeGuard();
    const std::string path = files().path(name, directory);
    // SQLite usually hands out a handle even when opening fails. `connection` already owns it, so
    // it is closed on leaving the constructor.
    const int code = sqlite3_open_v2(path.c_str(), &connection->handle, flags, nullptr);
    if (code == SQLITE_OK) {
        connection_ = std::move(connection);
    } else {
        whyClosed_ = sqlite3_errstr(code);
    }
}

Database::~Database() = default;

void Database::close() {
    connection_.reset();
    whyClosed_ = "the database is closed";
}

SqlResult Database::execute(std::string_view sql, const std::vector<Value>& parameters) {
    if (!connection_) return {.error = whyClosed_};
    sqlite3* database = connection_->handle;
    // Declared before the statement, so that the statement is finalised first and the hold ends
    // last.
    const auto hold = connection_->writeGuard->hold();

    const Statement statement = takeStatement(database, sql);
    if (sqlite3_errcode(database) != SQLITE_OK) return {.error = sqlite3_errmsg(database)};
    // Compiles what is left. A closing semicolon or blanks give no statement and pass, while a
    // second statement, or text that does not compile, is refused before the first has run.
    if (!statement || takeStatement(database, sql) || sqlite3_errcode(database) != SQLITE_OK) {
        return {.error = "exactly one statement is expected"};
    }
    if (auto error = bindAll(statement.get(), parameters)) return {.error = std::move(error)};

    SqlResult result;
    // The difference of totals is used because sqlite3_changes() keeps the count of an earlier
    // statement. A SELECT after an UPDATE of 5 rows gives 0 here.
    const int changesBefore = sqlite3_total_changes(database);
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        result.rows.push_back(rowOf(statement.get()));
    }
    if (code != SQLITE_DONE) return {.error = sqlite3_errmsg(database)};
    result.changes = sqlite3_total_changes(database) - changesBefore;
    result.lastInsertId = sqlite3_last_insert_rowid(database);
    return result;
}

std::string Database::quoteName(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        // Doubling keeps a quote from ending the name early: a"b becomes "a""b".
        quoted.append(c == '"' ? 2 : 1, c);
    }
    return quoted + '"';
}

}  // namespace kw
