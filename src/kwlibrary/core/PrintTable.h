#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.h"

namespace kw {

struct PrintTableOptions {
    /// The deepest level whose contents are listed. Absent: no limit.
    std::optional<int> maxDepth;
    /// Tables under these keys, and these tables, are not opened.
    std::vector<Value> skipKeys;
    std::vector<Value> skipValues;
    int indentSize = 4;
    /// Replaces the blanks of one indent step.
    std::optional<std::string> customIndent;
    /// Also lists the entries 1 to `numChildren` of a table that has such a field.
    bool printChildren = false;
    bool dontPrintNonChildren = false;
};

/// An indented dump, as the one or more console outputs that it takes. A table that was already
/// listed is only named, so cycles are safe.
std::vector<std::string> dumpTable(const Value& table, const PrintTableOptions& options = {});

void printTable(const Value& table, const PrintTableOptions& options = {});

}  // namespace kw
