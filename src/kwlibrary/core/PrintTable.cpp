/*
 * Turns a value into indented text by walking its tables recursively. `addContents` lists one
 * table and `addEntry` one key, and they call each other for nested tables. All text passes
 * through `addPiece`, which spreads it over as many outputs as needed. The set of tables already
 * listed is shared by the whole walk and ends it on cycles.
 */
#include "kwlibrary/core/PrintTable.h"

#include <algorithm>
#include <set>

#include "kwlibrary/core/KWUtil.h"
#include "platform/base/Console.h"

namespace kw {

namespace {

/// Some consoles cut a longer output short.
constexpr int kPiecesPerOutput = 7000;

bool holds(const std::vector<Value>& values, const Value& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Good for one dump: the outputs, the piece count and the listed tables are never reset. It keeps
// a reference to the options, which must outlive it.
class Dump {
public:
    explicit Dump(const PrintTableOptions& options)
        : options_(options),
          step_(options.customIndent.value_or(std::string(std::max(0, options.indentSize), ' '))) {}

    std::vector<std::string> of(const Value& value) {
        if (value.isTable()) {
            addPiece(step_, injectiveToString(value), " {\n");
            addContents(value, step_ + step_, 1);
            addPiece(step_, "}");
        } else {
            addPiece(step_, injectiveToString(value));
        }
        return outputs_;
    }

private:
    void addContents(const Value& table, const std::string& indent, int depth) {
        // Without a limit `value_or` compares the depth with itself, which is never greater. With
        // a limit of 1 the root's entries are shown, but a table among them shows only the notice.
        if (depth > options_.maxDepth.value_or(depth)) {
            return addPiece(indent, "(max depth limit reached)\n");
        }
        // Comes after the depth test, so a table that was cut off there is not marked and can
        // still be listed in full at a shallower place.
        if (!listed_.insert(table).second) {
            return addPiece(indent, "*", injectiveToString(table), "\n");
        }
        if (!options_.dontPrintNonChildren) {
            for (const auto& [key, value] : table.entries()) {
                addEntry(key, value, indent, depth);
            }
        }
        if (!options_.printChildren) return;
        for (int child = 1; child <= table["numChildren"].integer().value_or(0); ++child) {
            addEntry(child, table[child], indent, depth);
        }
    }

    void addEntry(const Value& key, const Value& value, const std::string& indent, int depth) {
        const std::string start = concat(indent, "[", injectiveToString(key), "] = ");
        const std::string text = injectiveToString(value);
        // The skip lists are consulted after this, so they affect tables only; a plain value under
        // a skipped key is still printed.
        if (!value.isTable()) return addPiece(start, text, ",\n");
        if (holds(options_.skipKeys, key)) return addPiece(start, "(skipped),\n");
        if (holds(options_.skipValues, value)) return addPiece(start, text, " { (skipped) },\n");

        addPiece(start, text, " {\n");
        addContents(value, indent + step_, depth + 1);
        addPiece(indent, "},\n");
    }

    void addPiece(const auto&... texts) {
        // Tested before adding, so a new output starts only when there is something to put in it:
        // 7000 pieces fit in one, and the next opens a second. A piece is one call, whatever its
        // length.
        if (pieceCount_ == kPiecesPerOutput) {
            outputs_.emplace_back("printTable call (cont.) :\n");
            pieceCount_ = 0;
        }
        outputs_.back() += concat(texts...);
        ++pieceCount_;
    }

    const PrintTableOptions& options_;
    const std::string step_;
    std::set<Value> listed_;
    std::vector<std::string> outputs_ = {"printTable call :\n"};
    int pieceCount_ = 0;
};

}  // namespace

std::vector<std::string> dumpTable(const Value& table, const PrintTableOptions& options) {
    return Dump(options).of(table);
}

void printTable(const Value& table, const PrintTableOptions& options) {
    for (const std::string& output : dumpTable(table, options)) {
        print(output);
    }
}

}  // namespace kw
