#pragma once

#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "platform/base/Value.h"

namespace kw {

struct KWSettingsConfig {
    static constexpr std::string_view kConfigName = "KWSettingsConfig";

    /// A record of the values that keys have until something is stored under them.
    Value defaults;
    /// Unites the settings with those saved while their file could not be read.
    KWTableToFile::Reconcile reconcile;
};

/// The player's small persistent state, in "KWSettingsFile.json". It is saved on every write, on
/// suspend and on exit.
class KWSettingsFile : public Service<KWSettingsFile> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWSettingsFile";

    /// The stored value, else `fallback`, else the configured default. A table is the stored table
    /// itself: a change made to it reaches the file at the next save.
    Value read(std::string_view key, const Value& fallback = {}) const;
    /// Stores a value, or with nothing removes the key, and saves unless told not to.
    void write(std::string_view key, const Value& value, bool dontSave = false);
    /// Tells whether the file now holds the store.
    bool save();
    /// The live record of everything stored.
    Value get() const { return data_; }

private:
    void load() override;

    Value data_ = Value::record();
    Value defaults_;
};

using KWSettings = KWSettingsFile;

}  // namespace kw
