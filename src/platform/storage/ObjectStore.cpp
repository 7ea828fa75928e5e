/*
 * Keeps records as rows of an SQLite table, building the SQL from a class's table name and
 * attribute list. Names are quoted into the statement while values travel beside it as bound
 * parameters, so placeholders and values must come in the same order; both are made by walking the
 * same attribute list. A value passes through its type's toStored on the way in and its fromStored
 * on the way out. The methods reach the database through execute, which throws on an error.
 */
#include "platform/storage/ObjectStore.h"

#include "platform/base/Error.h"
#include "platform/base/Format.h"

namespace kw {

namespace {

constexpr std::string_view kIdColumn = "id";

// An absent value stays absent, so that toText, for one, does not make text out of nothing.
Value convert(const std::function<Value(const Value&)>& conversion, const Value& value) {
    return conversion && !value.isNothing() ? conversion(value) : value;
}

Value toStored(const Attribute& attribute, const Value& value) {
    return convert(attributeTypes().named(attribute.type).toStored, value);
}

// Pushes one value for each attribute, whatever it holds, so that the count matches the
// placeholders that create and save write.
std::vector<Value> storedValues(const StoredClass& storedClass, const Value& object) {
    std::vector<Value> values;
    for (const Attribute& attribute : storedClass.attributes) {
        values.push_back(toStored(attribute, object[attribute.name]));
    }
    return values;
}

// Builds a fresh record from the id and the declared attributes; other columns of the row are
// dropped.
Value objectFromRow(const StoredClass& storedClass, const Value& row) {
    Value object = Value::record({{kIdColumn, row[kIdColumn]}});
    for (const auto& [name, type] : storedClass.attributes) {
        object.set(name, convert(attributeTypes().named(type).fromStored, row[name]));
    }
    return object;
}

}  // namespace

AttributeTypes::AttributeTypes() {
    const auto toText = [](const Value& stored) -> Value { return stored.toString(); };
    // An SQLite column type is a preference and not a rule: an INTEGER column can still hold text,
    // which is parsed here.
    const auto toNumber = [](const Value& stored) -> Value {
        return stored.number() ? stored.number() : textToNumber(stored.toString());
    };
    define("string", {.fromStored = toText});
    define("number", {.columnType = "INTEGER", .fromStored = toNumber});
}

void AttributeTypes::define(std::string_view name, AttributeType type) {
    types_[std::string(name)] = std::move(type);
}

// The reference outlives later additions, since the nodes of a map do not move, but defining the
// same name again changes what it refers to.
const AttributeType& AttributeTypes::named(std::string_view name) const {
    const auto found = types_.find(name);
    if (found == types_.end()) fail(concat("There is no attribute type '", name, "'"));
    return found->second;
}

// An existing table keeps the columns it has, so an attribute added to the class later gets no
// column from this call.
void ObjectStore::createTable(const StoredClass& storedClass) {
    // In SQLite such a key is the row's own id, which is why create can take it from lastInsertId.
    std::string columns = "id INTEGER PRIMARY KEY";
    for (const auto& [name, type] : storedClass.attributes) {
        columns +=
            concat(", ", Database::quoteName(name), " ", attributeTypes().named(type).columnType);
    }
    execute(format("CREATE TABLE IF NOT EXISTS %s (%s)", Database::quoteName(storedClass.table),
                   columns));
}

void ObjectStore::create(const StoredClass& storedClass, const Value& object) {
    std::string columns = "id";
    // NULL makes SQLite choose the key. With a first entry in both lists, each attribute can add
    // its own leading comma: two attributes give "NULL, ?, ?".
    std::string placeholders = "NULL";
    for (const Attribute& attribute : storedClass.attributes) {
        columns += ", " + Database::quoteName(attribute.name);
        placeholders += ", ?";
    }
    const std::string sql = format("INSERT INTO %s (%s) VALUES (%s)",
                                   Database::quoteName(storedClass.table), columns, placeholders);
    // The caller's record gets its id after the insert has succeeded, since execute throws
    // otherwise.
    object.set(kIdColumn, execute(sql, storedValues(storedClass, object)).lastInsertId);
}

void ObjectStore::save(const StoredClass& storedClass, const Value& object) {
    // Changes nothing, but keeps the SET list valid for a class without attributes and lets every
    // attribute start with a comma.
    std::string assignments = "id = id";
    for (const Attribute& attribute : storedClass.attributes) {
        assignments += concat(", ", Database::quoteName(attribute.name), " = ?");
    }
    std::vector<Value> values = storedValues(storedClass, object);
    // The id goes last because its placeholder, in the WHERE clause, follows those of the SET
    // list.
    values.push_back(object[kIdColumn]);
    const std::string sql = format("UPDATE %s SET %s WHERE id = ?",
                                   Database::quoteName(storedClass.table), assignments);
    // SQLite counts a matched row even when its values stay the same, so 0 changes means that no
    // row has this id.
    check(execute(sql, values).changes == 1, "The object to save is not in the object store");
}

Value ObjectStore::findFirst(const StoredClass& storedClass, std::string_view attribute,
                             const Value& value) {
    // The declared attribute is looked up for its type, whose conversion the sought value needs to
    // match what is stored.
    for (const Attribute& candidate : storedClass.attributes) {
        if (candidate.name != attribute) continue;
        const auto found = findWhere(storedClass, Database::quoteName(attribute) + " = ?",
                                     {toStored(candidate, value)});
        return found.empty() ? Value() : found.front();
    }
    fail(format("'%s' has no attribute '%s'", storedClass.table, attribute));
}

std::vector<Value> ObjectStore::findWhere(const StoredClass& storedClass,
                                          std::string_view condition,
                                          const std::vector<Value>& parameters) {
    // The condition becomes part of the statement as it stands, so values belong in the
    // parameters, and it cannot bring an ORDER BY of its own.
    const std::string sql = format("SELECT * FROM %s WHERE %s ORDER BY id",
                                   Database::quoteName(storedClass.table), condition);
    std::vector<Value> objects = execute(sql, parameters).rows;
    for (Value& object : objects) {
        object = objectFromRow(storedClass, object);
    }
    return objects;
}

SqlResult ObjectStore::execute(std::string_view sql, const std::vector<Value>& parameters) {
    SqlResult result = database_.execute(sql, parameters);
    if (result.error) fail(concat("Object store: ", *result.error));
    return result;
}

}  // namespace kw
