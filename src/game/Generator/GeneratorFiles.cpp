/*
 * Turns the bytes of a file into a JSON table or a reason for having none, writes tables back with
 * a check of what was stored, and collects messages for the developer. Errors travel as ready-made
 * text, so that a caller can hand them straight to a report.
 */
#include "game/Generator/GeneratorFiles.h"

#include "platform/base/Console.h"
#include "platform/base/Json.h"

namespace kw::game {

JsonFile readJsonFile(std::string_view name, Directory directory) {
    const FileContents contents = files().read(name, directory);
    if (!contents.bytes) {
        return {.isMissing = contents.error->isNotFound(),
                .error = format("Cannot read '%s': %s.", name, contents.error->reason)};
    }
    // Text that does not parse becomes an empty `Value`, so malformed JSON and a bare number end
    // in the same message, with `isMissing` left false.
    const Value table = json::decode(*contents.bytes).value_or(Value());
    if (!table.isTable()) return {.error = format("Cannot read '%s': not a JSON object.", name)};
    return {.table = table};
}

std::optional<std::string> writeJsonFile(std::string_view name, const Value& table) {
    std::optional<FileError> error;
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        error = files().makeFolder(name.substr(0, slash), Directory::Documents);
    }
    const std::string text = json::encode(table) + "\n";
    if (!error) error = files().replace(name, Directory::Documents, text);
    if (error) return format("Cannot write '%s': %s.", name, error->reason);
    // SORT deletes its inputs on the strength of this answer.
    if (files().read(name, Directory::Documents).bytes == text) return std::nullopt;
    return format("Cannot write '%s': it does not read back.", name);
}

void GeneratorReport::warn(std::string message) {
    // Printing comes first, because the next line moves the text away.
    print(message);
    messages.push_back(std::move(message));
}

void GeneratorReport::fail(std::string message) {
    succeeded = false;
    warn(std::move(message));
}

}  // namespace kw::game
