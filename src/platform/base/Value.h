#pragma once

#include <concepts>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kw {

class Table;

/// Data whose shape is known only at run time: nothing, a flag, a number, a text or a table.
///
/// It is for JSON files, settings, remote documents and notification payloads, and is parsed into
/// a struct as early as possible. Copies of a value share its table. Reading never fails: a key or
/// index that is not there, or a value that is no table, gives nothing.
class Value {
public:
    enum class Type { Nothing, Flag, Number, Text, Table };

    Value() = default;
    Value(bool flag) : data_(flag) {}
    Value(std::integral auto number) : data_(static_cast<double>(number)) {}
    Value(std::floating_point auto number) : data_(static_cast<double>(number)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::shared_ptr<Table> table);
    template <class T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    /// A new table with these entries.
    static Value record(std::initializer_list<std::pair<std::string_view, Value>> entries = {});
    /// A new table with these items at positions 1, 2, 3...
    static Value list(const std::vector<Value>& items = {});

    Type type() const { return static_cast<Type>(data_.index()); }
    /// "nil", "boolean", "number", "string" or "table", as messages name the types.
    std::string_view typeName() const;
    bool isNothing() const { return type() == Type::Nothing; }
    bool isTable() const { return type() == Type::Table; }
    /// Anything but nothing and false.
    bool isSet() const;

    /// The value if it is of that type; nothing is converted.
    std::optional<bool> flag() const;
    std::optional<double> number() const;
    std::optional<std::string> text() const;
    /// The value if it is a whole number that an `int` can hold.
    std::optional<int> integer() const;
    /// The shared table, or null.
    std::shared_ptr<Table> table() const;

    /// The entry under a key, or at a position counted from 1.
    Value operator[](const Value& key) const;
    /// Stores an entry, or with nothing removes it. Throws unless this is a table.
    void set(const Value& key, Value value) const;
    /// Stores `value` at position `length() + 1`. Throws unless this is a table.
    void append(Value value) const;

    /// The number of positions from 1 up to the first gap.
    int length() const;
    /// A snapshot of the values at those positions.
    std::vector<Value> items() const;
    /// A snapshot of every key with its value: numbers first, then texts, each in order.
    std::vector<std::pair<Value, Value>> entries() const;

    /// The plain text form: "nil", "true", "12", the text itself, or "table: " and an identity.
    std::string toString() const;

    /// Tables are equal only when they are the same table; see `deepEqual`.
    friend bool operator==(const Value& a, const Value& b);
    /// Orders by type, then by value, so that a value can be a key.
    friend bool operator<(const Value& a, const Value& b);

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Table>> data_;
};

/// True when both hold the same data, at every depth.
bool deepEqual(const Value& a, const Value& b);

/// A record, a list or both. Views and lazy tables override the four operations.
class Table {
public:
    virtual ~Table() = default;

    virtual Value get(const Value& key) const;
    virtual void set(const Value& key, Value value);
    virtual int length() const;
    virtual std::vector<Value> keys() const;

private:
    std::map<Value, Value> entries_;
    int length_ = 0;
};

}  // namespace kw
