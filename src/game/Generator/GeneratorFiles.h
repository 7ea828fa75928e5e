#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"
#include "platform/storage/Files.h"

namespace kw::game {

/// Names a file of a series from its base name and its number.
inline constexpr std::string_view kNumberedFileFormat = "%s_%02d.json";

/// A JSON file as the generator reads it. Unlike the game, it has to tell a file that is not there
/// from one that it must not overwrite.
struct JsonFile {
    /// Nothing unless the file holds an object or a list.
    Value table;
    bool isMissing = false;
    /// Why there is no table.
    std::string error;
};

JsonFile readJsonFile(std::string_view name, Directory directory = Directory::Documents);

/// Replaces a file of the documents directory in one step, making its folder if need be, and
/// reads it back. Gives a message when any of that fails.
[[nodiscard]] std::optional<std::string> writeJsonFile(std::string_view name, const Value& table);

/// What an action of the generator has to tell the developer. Each message is printed, too.
struct GeneratorReport {
    bool succeeded = true;
    std::vector<std::string> messages;

    void warn(std::string message);
    void fail(std::string message);
};

}  // namespace kw::game
