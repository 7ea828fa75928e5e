/*
 * Holds the settings in memory as one record, data_, which is filled from a file when the module
 * loads. read and write work on that record, and save writes the whole of it back.
 */
#include "kwlibrary/core/KWSettingsFile.h"

#include "kwlibrary/core/KWConfig.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

constexpr std::string_view kFileName = "KWSettingsFile.json";

}  // namespace

void KWSettingsFile::load() {
    // Loads the module whose static functions are used below and in save.
    require(KWTableToFile::kModulePath);
    const auto config = serviceConfigOrDefault<KWSettingsConfig>();
    data_ = KWTableToFile::loadPlayerData(kFileName, KWTableToFile::isRecord, config.reconcile);
    defaults_ = config.defaults;
    device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.isLeaving()) save();
    });
}

Value KWSettingsFile::read(std::string_view key, const Value& fallback) const {
    if (Value stored = data_[key]; !stored.isNothing()) return stored;
    return fallback.isNothing() ? defaults_[key] : fallback;
}

// With dontSave the change stays in memory until a later save, which lets several writes share
// one.
void KWSettingsFile::write(std::string_view key, const Value& value, bool dontSave) {
    data_.set(key, value);
    if (!dontSave) save();
}

bool KWSettingsFile::save() {
    return KWTableToFile::write(data_, kFileName);
}

}  // namespace kw
