/*
 * Converts between JSON text and `Value`. Decoding runs the parser over a `Reader`, which keeps a
 * stack of unfinished tables and hands each finished one to its parent. Encoding walks the value
 * recursively with a `Writer`, which appends to one string. Objects and arrays both become tables,
 * so the writer has to judge from the keys which of the two to write. Both directions hold to the
 * same `kMaxDepth`.
 */
#include "platform/base/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "platform/base/Error.h"
#include "platform/base/Format.h"

namespace kw::json {
namespace {

using Entries = std::vector<std::pair<Value, Value>>;

constexpr int kIndentWidth = 2;
/// A table of positions is an array up to this length whatever its gaps, and beyond it as long as
/// half of it is filled.
constexpr int kShortArrayLength = 10;

/// Builds a `Value` straight from the parser's events, with no document in between.
class Reader final : public nlohmann::json::json_sax_t {
public:
    const Value& result() const { return result_; }

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    // Keys come only inside an object, so a table is open, and the value that follows is stored
    // under this key.
    bool key(string_t& key) override {
        open_.back().nextKey = std::move(key);
        return true;
    }

    // Returning false makes `sax_parse` fail, which `decode` turns into an empty result.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

private:
    struct OpenTable {
        Value table = Value::record();
        /// A position in an array, the key last read in an object.
        Value nextKey = 1;
    };

    bool add(Value value) {
        // With no table open this is the document's outermost value.
        if (open_.empty()) {
            result_ = std::move(value);
            return true;
        }
        OpenTable& parent = open_.back();
        parent.table.set(parent.nextKey, std::move(value));
        // A null moves the position on as well, so in [1, null, 3] the 3 lands at position 3. In
        // an object the next `key` replaces whatever is left here.
        if (const auto position = parent.nextKey.number()) parent.nextKey = *position + 1;
        return true;
    }

    bool open() {
        open_.emplace_back();
        // False stops the parser, so deep nesting cannot grow the stack without bound.
        return std::ssize(open_) <= kMaxDepth;
    }

    bool close() {
        // The table must leave the stack before `add` runs, which stores it in whatever table is
        // then on top.
        Value table = std::move(open_.back().table);
        open_.pop_back();
        return add(std::move(table));
    }

    std::vector<OpenTable> open_;
    Value result_;
};

// Reads the length from the last key, so it relies on positions in ascending order. Keys 1 and 9
// make an array with seven nulls between, but 1, 2 and 12 make an object: 12 is over 10 and over
// twice the three entries.
bool isArray(const Entries& entries) {
    const bool allPositions = std::all_of(entries.begin(), entries.end(), [](const auto& entry) {
        // A key that is no integer counts as 0 and rules an array out.
        return entry.first.integer().value_or(0) >= 1;
    });
    if (!allPositions || entries.empty()) return false;
    const int length = *entries.back().first.integer();
    return length <= kShortArrayLength || length <= 2 * std::ssize(entries);
}

// Bytes from 0x80 up fail this test whether `char` is signed or not, so text beyond ASCII takes
// the slower path in `writeText`.
bool needsNoEscape(char character) {
    return character >= ' ' && character <= '~' && character != '"' && character != '\\';
}

class Writer {
public:
    explicit Writer(Layout layout) : indented_(layout == Layout::Indented) {}

    std::string take() { return std::move(out_); }

    void write(const Value& value) {
        switch (value.type()) {
            case Value::Type::Nothing: out_ += "null"; break;
            case Value::Type::Flag: out_ += value.toString(); break;
            case Value::Type::Number: writeNumber(*value.number()); break;
            case Value::Type::Text: writeText(*value.text()); break;
            case Value::Type::Table: writeTable(value.entries()); break;
        }
    }

private:
    void writeNumber(double number) {
        // JSON has no notation for infinity or NaN.
        if (!std::isfinite(number)) {
            out_ += "null";
        } else if (number == std::trunc(number)) {
            out_ += numberToText(number);
        } else {
            out_ += fmt::format("{}", number);  // The shortest text that reads back exactly.
        }
    }

    void writeText(const std::string& text) {
        if (std::all_of(text.begin(), text.end(), needsNoEscape)) {
            out_.append(1, '"').append(text).append(1, '"');
        } else {
            // The library escapes what it must and leaves valid UTF-8 as it is. With `replace`, a
            // malformed sequence becomes U+FFFD where the default would throw.
            out_ +=
                nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    void writeTable(const Entries& entries) {
        // This also keeps us from writing a document that `decode` would refuse.
        check(depth_ < kMaxDepth, "Cannot encode a table that contains itself or is too deep");
        if (entries.empty()) {
            out_ += "{}";
            return;
        }
        const bool array = isArray(entries);
        out_ += array ? '[' : '{';
        ++depth_;
        array ? writeItems(entries) : writeMembers(entries);
        // Lowered before the last `startLine`, so that the closing bracket lines up with the line
        // that opened the table.
        --depth_;
        // Both loops end each entry with a comma, and an empty table has already returned, so
        // there is always one to remove.
        out_.pop_back();  // The comma after the last entry.
        startLine();
        out_ += array ? ']' : '}';
    }

    // Steps through positions, and moves to the next entry only when its key matches. Keys 1 and 3
    // give the first value, null, then the second. Keys out of ascending order would keep the loop
    // from ending.
    void writeItems(const Entries& entries) {
        auto entry = entries.begin();
        for (int position = 1; entry != entries.end(); ++position) {
            startLine();
            if (entry->first.integer() == position) {
                write((entry++)->second);
            } else {
                write({});
            }
            out_ += ',';
        }
    }

    void writeMembers(const Entries& entries) {
        for (const auto& [key, value] : entries) {
            startLine();
            // JSON allows only text as a key, so numeric keys are spelled out.
            writeText(key.toString());
            out_ += indented_ ? ": " : ":";
            write(value);
            out_ += ',';
        }
    }

    void startLine() {
        if (indented_) out_.append(1, '\n').append(depth_ * kIndentWidth, ' ');
    }

    bool indented_;
    int depth_ = 0;
    std::string out_;
};

}  // namespace

std::optional<Value> decode(std::string_view text) {
    // The parser would take a zero byte for the end, and accept whatever follows it.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    Reader reader;
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &reader)) return std::nullopt;
    // The text "null" gives a filled optional that holds Nothing, which callers can tell from the
    // empty one for malformed text.
    return std::optional<Value>(std::in_place, reader.result());
}

std::string encode(const Value& value, Layout layout) {
    Writer writer(layout);
    writer.write(value);
    return writer.take();
}

}  // namespace kw::json
