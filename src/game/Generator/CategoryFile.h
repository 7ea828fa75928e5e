#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Generator/GeneratorFiles.h"

namespace kw::game {

/// A file in which SORT collects the levels of one category: an object with "category" and
/// "levels".
class CategoryFile {
public:
    /// Reads the file; one that is missing holds no levels. One that is there but cannot be read,
    /// or is something else, fails the report and must not be added to.
    CategoryFile(std::string name, GeneratorReport& report);

    const std::vector<Value>& levels() const { return levels_; }

    /// Appends the levels and writes the file. Gives a message when that fails. A level that is
    /// already listed, as after a run that stopped half-way, is not listed again.
    [[nodiscard]] std::optional<std::string> add(const std::string& category,
                                                 const std::vector<Value>& levels);

private:
    std::string name_;
    Value object_ = Value::record();
    std::vector<Value> levels_;
};

}  // namespace kw::game
