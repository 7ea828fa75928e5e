#include "kwlibrary/core/KWDB.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Json.h"

namespace kw::KWDB {

std::string path() {
    return files().path(fileName, Directory::Documents);
}

CopyResult copyDefaultDB(Directory srcFolder, std::string_view srcFile) {
    return copyFile(srcFile, srcFolder, fileName, Directory::Documents, true);
}

ValueType serializableType() {
    return {.name = "serializable",
            .type = Value::Type::Table,
            .toStored = [](const Value& value) { return json::encode(value); },
            .fromStored =
                [](std::string_view text) {
                    const Value value = json::decode(text).value_or(Value());
                    return value.isTable() ? value : Value();
                }};
}

ValueType boolType() {
    return {.name = "bool",
            .type = Value::Type::Flag,
            .toStored = [](const Value& value) { return value.toString(); },
            .fromStored = [](std::string_view text) -> Value {
                constexpr std::string_view kTrue = "true";
                return std::equal(text.begin(), text.end(), kTrue.begin(), kTrue.end(),
                                  [](unsigned char a, char b) { return std::tolower(a) == b; });
            }};
}

}  // namespace kw::KWDB
