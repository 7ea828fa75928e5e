/*
 * Teaches the object store two attribute types, tables kept as JSON text and flags kept as words,
 * and places the database file in the documents directory. The types are registered in load, each
 * with a conversion for either direction.
 */
#include "kwlibrary/core/KWDB.h"

#include "platform/base/Ascii.h"
#include "platform/base/Json.h"
#include "platform/storage/ObjectStore.h"

namespace kw {

namespace {

/// Nothing for a text that holds no table.
Value tableFromText(const Value& stored) {
    const Value value = json::decode(stored.toString()).value_or(Value());
    return value.isTable() ? value : Value();
}

Value flagFromText(const Value& stored) {
    // Letter case is ignored, so "TRUE" reads as true, while any other text, such as "1", reads as
    // false.
    return ascii::toLower(stored.toString()) == "true";
}

}  // namespace

void KWDB::load() {
    attributeTypes().define("serializable",
                            {.toStored = [](const Value& table) { return json::encode(table); },
                             .fromStored = tableFromText});
    attributeTypes().define("bool", {.toStored = &Value::toString, .fromStored = flagFromText});
}

std::string KWDB::path() {
    return files().path(fileName, Directory::Documents);
}

CopyResult KWDB::copyDefaultDB(Directory srcFolder, std::string_view srcFile) {
    return copyFile(srcFile, srcFolder, fileName, Directory::Documents, true);
}

}  // namespace kw
