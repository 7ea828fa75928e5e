/*
 * Keeps settings as text in a database table. Loading the module runs init, which creates the
 * table and its configured rows, and then listens for the app's exit to close the database. After
 * that, save and the keyed load work only on rows that exist.
 */
#include "kwlibrary/core/KWSettingsDB.h"

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWDB.h"
#include "platform/base/Console.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

void reportMissing(std::string_view key) {
    print("ERROR: [KWSettings DB] Key: ", key, " not found. Verify config file.");
}

}  // namespace

KWSettingsDB::KWSettingsDB() : db_(KWDB::fileName) {}

void KWSettingsDB::load() {
    init();
    device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.type == SystemEventType::ApplicationExit) db_.close();
    });
}

void KWSettingsDB::init() {
    db_.execute("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)");
    const auto config = serviceConfigOrDefault<KWSettingsDBConfig>();
    for (const auto& row : config.configKWSettings) {
        // The name is the primary key, so OR IGNORE leaves a row from an earlier run with its
        // saved value and adds only the missing ones.
        db_.execute("INSERT OR IGNORE INTO settings (name, value) VALUES (?, ?)",
                    {row.key, row.defaultValue.toString()});
    }
}

void KWSettingsDB::save(std::string_view key, const Value& value) {
    const auto result =
        db_.execute("UPDATE settings SET value = ? WHERE name = ?", {value.toString(), key});
    // No changed row means that the key is not configured. This is reported only in debug mode,
    // whereas the keyed load always reports it.
    if (result.changes == 0 && configKW().debug) reportMissing(key);
}

std::optional<std::string> KWSettingsDB::load(std::string_view key) {
    const auto result = db_.execute("SELECT value FROM settings WHERE name = ?", {key});
    if (result.rows.empty()) reportMissing(key);
    return result.firstRow()["value"].text();
}

}  // namespace kw
