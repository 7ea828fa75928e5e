#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/core/KWUtil.h"

/// The library's database file, and the kinds of value that its tables store as text.
namespace kw::KWDB {

inline constexpr std::string_view kModulePath = "kwlibrary.KWDB";

/// In the documents directory.
inline constexpr std::string_view fileName = "data.db";
std::string path();

/// Replaces the database with a prepared one.
CopyResult copyDefaultDB(Directory srcFolder, std::string_view srcFile);

/// How one kind of value goes into a text column and comes back.
struct ValueType {
    std::string_view name;
    Value::Type type;
    std::string (*toStored)(const Value& value);
    Value (*fromStored)(std::string_view text);

    bool isValid(const Value& value) const { return value.type() == type; }
};

/// "serializable": a table, as JSON. A text that holds none gives nothing.
ValueType serializableType();
/// "bool": a flag, which is true exactly when the text reads "true" in any letter case.
ValueType boolType();

}  // namespace kw::KWDB
