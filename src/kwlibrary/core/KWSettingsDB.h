#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "platform/storage/Database.h"

namespace kw {

struct KWSettingsDBConfig {
    static constexpr std::string_view kConfigName = "KWSettingsDBConfig";

    struct Row {
        std::string key;
        Value defaultValue;
    };
    /// The only names that the store holds, with the values that they have until saved.
    std::vector<Row> configKWSettings;
};

/// A settings store of named texts, in the table "settings" of the library's database. It closes
/// the database when the app exits.
class KWSettingsDB : public Service<KWSettingsDB> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWSettingsDB";

    KWSettingsDB();

    /// Creates the table and the configured rows that are missing. Loading the module does this.
    void init();
    /// Stores the value's text. It never creates a row.
    void save(std::string_view key, const Value& value);
    /// Absent, with a printed message, when there is no such row.
    std::optional<std::string> load(std::string_view key);

private:
    void load() override;

    Database db_;
};

}  // namespace kw
