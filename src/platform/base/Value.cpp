/*
 * Implements a value of run-time type and the table that its copies share. A value passes reads
 * and writes on to its table; without one, reads give nothing and writes fail. The table keeps an
 * ordered map and, beside it, the length of the unbroken run of positions from 1, which each write
 * brings up to date. Keys that the map's order cannot place are turned away before they reach it.
 */
#include "platform/base/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "platform/base/Error.h"
#include "platform/base/Format.h"

namespace kw {
namespace {

/// Neither nothing nor NaN could ever be found again.
bool canBeKey(const Value& key) {
    return !key.isNothing() && !std::isnan(key.number().value_or(0));
}

std::shared_ptr<Table> tableToWrite(const Value& value) {
    auto table = value.table();
    if (!table) fail(concat("Cannot store an entry in a ", value.typeName(), " value"));
    return table;
}

using TablePairs = std::set<std::pair<std::shared_ptr<Table>, std::shared_ptr<Table>>>;

/// A pair of tables that is met again counts as equal, which ends the walk round a cycle.
bool holdSameData(const Value& a, const Value& b, TablePairs& met) {
    // Settles plain values and shared tables; after this, only two distinct tables can still be
    // equal.
    if (a == b) return true;
    if (!a.isTable() || !b.isTable()) return false;
    if (!met.emplace(a.table(), b.table()).second) return true;

    const auto entries = a.entries();
    // With equal key counts it is enough to look up the keys of `a` in `b`. A key that `b` lacks
    // reads as nothing, which differs from a stored value.
    return entries.size() == b.table()->keys().size() &&
           std::all_of(entries.begin(), entries.end(), [&](const auto& entry) {
               return holdSameData(entry.second, b[entry.first], met);
           });
}

}  // namespace

Value::Value(std::shared_ptr<Table> table) {
    // A null pointer makes the value nothing, not a table without storage, which `operator[]`
    // would dereference.
    if (table) data_ = std::move(table);
}

Value Value::record(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    auto table = std::make_shared<Table>();
    for (const auto& [key, value] : entries) {
        table->set(key, value);
    }
    return table;
}

Value Value::list(const std::vector<Value>& items) {
    auto table = std::make_shared<Table>();
    for (std::size_t index = 0; index < items.size(); ++index) {
        // An item that is nothing stores no entry and leaves a gap: from a, nothing, c the length
        // is 1, though c is kept at position 3.
        table->set(index + 1, items[index]);
    }
    return table;
}

std::string_view Value::typeName() const {
    constexpr std::string_view kNames[] = {"nil", "boolean", "number", "string", "table"};
    // The names must stay in the order of the variant's alternatives, as must the enumerators of
    // `Type`.
    return kNames[data_.index()];
}

bool Value::isSet() const {
    // A flag answers for itself and the rest only need to be something, so 0 and an empty text
    // count as set.
    return flag().value_or(!isNothing());
}

std::optional<bool> Value::flag() const {
    if (auto* flag = std::get_if<bool>(&data_)) return *flag;
    return std::nullopt;
}

std::optional<double> Value::number() const {
    if (auto* number = std::get_if<double>(&data_)) return *number;
    return std::nullopt;
}

std::optional<std::string> Value::text() const {
    if (auto* text = std::get_if<std::string>(&data_)) return *text;
    return std::nullopt;
}

std::optional<int> Value::integer() const {
    using Limits = std::numeric_limits<int>;
    auto* number = std::get_if<double>(&data_);
    if (!number || *number != std::trunc(*number)) return std::nullopt;
    // Tested before the cast, which is undefined for a number outside the range of `int`. Infinity
    // passes the test for whole numbers and is stopped here; NaN has already failed that one,
    // being unequal to itself.
    if (*number < Limits::min() || *number > Limits::max()) return std::nullopt;
    return static_cast<int>(*number);
}

std::shared_ptr<Table> Value::table() const {
    auto* table = std::get_if<std::shared_ptr<Table>>(&data_);
    return table ? *table : nullptr;
}

Value Value::operator[](const Value& key) const {
    return isTable() ? table()->get(key) : Value();
}

void Value::set(const Value& key, Value value) const {
    tableToWrite(*this)->set(key, std::move(value));
}

void Value::append(Value value) const {
    set(length() + 1, std::move(value));
}

int Value::length() const {
    return isTable() ? table()->length() : 0;
}

std::vector<Value> Value::items() const {
    std::vector<Value> items(length());
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index] = (*this)[index + 1];
    }
    return items;
}

std::vector<std::pair<Value, Value>> Value::entries() const {
    const auto source = table();
    if (!source) return {};

    // A view may list its keys in any order.
    std::vector<Value> keys = source->keys();
    if (!std::is_sorted(keys.begin(), keys.end())) std::sort(keys.begin(), keys.end());

    std::vector<std::pair<Value, Value>> entries;
    entries.reserve(keys.size());
    for (Value& key : keys) {
        // Read through `get`, so that a table which overrides it supplies the value.
        Value value = source->get(key);
        entries.emplace_back(std::move(key), std::move(value));
    }
    return entries;
}

std::string Value::toString() const {
    switch (type()) {
        case Type::Nothing: break;
        case Type::Flag: return concat(*flag());
        case Type::Number: return numberToText(*number());
        case Type::Text: return *text();
        case Type::Table:
            return format("table: 0x%x", reinterpret_cast<std::uintptr_t>(table().get()));
    }
    return "nil";
}

bool operator==(const Value& a, const Value& b) {
    return a.data_ == b.data_;
}

bool operator<(const Value& a, const Value& b) {
    // The variant compares the type first. Tables are ordered by address, so their order among
    // themselves can change from run to run.
    return a.data_ < b.data_;
}

bool deepEqual(const Value& a, const Value& b) {
    TablePairs met;
    return holdSameData(a, b, met);
}

Value Table::get(const Value& key) const {
    // NaN is neither below nor above any number, so the search could take some stored number for a
    // match.
    if (!canBeKey(key)) return {};
    const auto found = entries_.find(key);
    return found == entries_.end() ? Value() : found->second;
}

void Table::set(const Value& key, Value value) {
    if (!canBeKey(key)) fail(concat("A table key cannot be ", key.toString()));
    // 0 stands for every key that is no position; `length_ + 1` is at least 1, so it never touches
    // the length.
    const int position = key.integer().value_or(0);

    if (value.isNothing()) {
        // Removing a position inside the run ends the run before it: a list of 5 without its 2 has
        // length 1, while 3 to 5 stay stored.
        if (position >= 1 && position <= length_) length_ = position - 1;
        entries_.erase(key);
        return;
    }
    auto entry = entries_.insert_or_assign(key, std::move(value)).first;
    // Overwriting inside the run or writing past the gap leaves the length alone; at length 3,
    // only position 4 extends it.
    if (position != length_ + 1) return;
    // Filling the first gap joins the positions behind it to the list.
    for (++length_, ++entry; entry != entries_.end() && entry->first.number(); ++entry) {
        // Keys come in ascending order, so one beyond the next position proves a gap. Fractions on
        // the way are passed over without being counted: storing 2 beside 1, 2.5, 3 and 5 gives
        // length 3.
        if (*entry->first.number() > length_ + 1) break;
        if (entry->first.integer()) ++length_;
    }
}

int Table::length() const {
    return length_;
}

std::vector<Value> Table::keys() const {
    std::vector<Value> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace kw
