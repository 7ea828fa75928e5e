#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Facilities.h"
#include "platform/storage/Database.h"

namespace kw {

/// How the values of one kind of attribute are kept in a column. Neither function is asked about
/// an absent value, and a missing function changes nothing.
struct AttributeType {
    std::string columnType = "CHAR";
    std::function<Value(const Value& value)> toStored;
    std::function<Value(const Value& stored)> fromStored;
};

/// The attribute types by name. "string" and "number" are there from the start.
class AttributeTypes : public virtual Object {
public:
    AttributeTypes();

    void define(std::string_view name, AttributeType type);
    /// Throws when there is no such type.
    const AttributeType& named(std::string_view name) const;

private:
    std::map<std::string, AttributeType, std::less<>> types_;
};

inline AttributeTypes& attributeTypes() {
    return facility<AttributeTypes>();
}

struct Attribute {
    std::string name;
    std::string type = "string";
};

/// A kind of stored object: a table with the key column "id" and a column for each attribute.
struct StoredClass {
    std::string table;
    std::vector<Attribute> attributes;
};

/// Records kept as the rows of an SQLite database. An object is a record of its attributes and its
/// "id". Every value is bound, and every failure throws an `Error`.
class ObjectStore {
public:
    explicit ObjectStore(std::string_view fileName, Directory directory = Directory::Documents)
        : database_(fileName, directory) {}

    /// Does nothing when the table exists.
    void createTable(const StoredClass& storedClass);

    /// Stores a new object and gives it its "id".
    void create(const StoredClass& storedClass, const Value& object);
    /// Writes back an object that was created or found.
    void save(const StoredClass& storedClass, const Value& object);

    /// The oldest object whose attribute equals `value`, or nothing.
    Value findFirst(const StoredClass& storedClass, std::string_view attribute, const Value& value);
    /// The objects that meet an SQL condition, oldest first. Each "?" takes one of `parameters`.
    std::vector<Value> findWhere(const StoredClass& storedClass, std::string_view condition,
                                 const std::vector<Value>& parameters = {});

    SqlResult execute(std::string_view sql, const std::vector<Value>& parameters = {});
    void close() { database_.close(); }

private:
    Database database_;
};

}  // namespace kw
