#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"
#include "platform/storage/Files.h"

namespace kw {

struct SqlResult {
    /// Why the statement failed. It has then changed nothing, and there are no rows.
    std::optional<std::string> error;
    /// One record for each row, by column name. A NULL is left out.
    std::vector<Value> rows;
    /// How many rows the statement inserted, updated or deleted.
    int changes = 0;
    /// The id of the row that was last inserted through this connection.
    long long lastInsertId = 0;

    /// Nothing when there is no row, so that `firstRow()["name"]` is always safe.
    Value firstRow() const { return rows.empty() ? Value() : rows.front(); }
};

/// A connection to an SQLite database. Several may be open on one file.
class Database {
public:
    /// Opens the file, or creates it; one among the resources is read-only. If that fails, every
    /// statement fails with the reason.
    explicit Database(std::string_view name, Directory directory = Directory::Documents);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const { return connection_ != nullptr; }
    void close();

    /// Runs exactly one statement. Data never goes into `sql`: each "?" in it takes the next of
    /// `parameters`, with nothing as NULL and a flag as 0 or 1.
    SqlResult execute(std::string_view sql, const std::vector<Value>& parameters = {});

    /// A table's or column's name, made safe to write into a statement, since names cannot be
    /// bound.
    static std::string quoteName(std::string_view name);

private:
    struct Connection;

    std::unique_ptr<Connection> connection_;
    std::string whyClosed_;
};

}  // namespace kw
