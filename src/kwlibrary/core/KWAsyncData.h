#pragma once

#include <map>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWNotification.h"
#include "platform/base/Value.h"

namespace kw {

inline constexpr std::string_view kAsyncDataFileName = "kwasyncdata.json";

struct AsyncDataConfig {
    std::string filename{kAsyncDataFileName};
    /// The phases posted when a key changes. An empty list stands for the key itself.
    std::map<std::string, PhasePath, std::less<>> dataNotifications;
    /// Put before every notification; its first element is the notification's name.
    PhasePath notificationsPrefix;
    /// Whether a key that holds nothing is posted.
    bool shouldNotifyNils = true;
    /// Only the keys of `dataNotifications` are ever posted.
    bool staticFields = false;
};

/// A record that posts on the default centre whenever a key changes, with the value and the key.
/// It starts empty, and its owner decides when it is loaded from and saved to its file.
class KWAsyncData {
public:
    explicit KWAsyncData(AsyncDataConfig config = {}) : config_(std::move(config)) {}

    /// What was last saved under `key`, or with nothing the whole saved record.
    static Value peekDataFile(const Value& key = {},
                              std::string_view filename = kAsyncDataFileName);

    const AsyncDataConfig& config() const { return config_; }

    /// A table is the stored table itself.
    Value getLocalData(std::string_view key) const { return data_[key]; }
    /// A read-only view of everything.
    Value getLocalData() const;

    /// Stores and posts a value that differs from the stored one. A table always counts as new.
    void writeLocalData(std::string_view key, const Value& value);
    void writeLocalDataAndSave(std::string_view key, const Value& value);
    /// Empties the record and posts every known key.
    void clearLocalData();
    void clearLocalDataAndSave();

    /// Tells whether the file now holds the record.
    bool overwriteSavedData() const;
    /// Clears the record, then stores and posts each key of the file.
    void restoreLocalData();
    /// Replaces the record with the file's, and posts nothing.
    void loadSavedData();
    /// Saves, then clears.
    void hibernateData();

    void notifyAllCurrentData();
    void sendDataNotification(std::string_view key);
    void notifyWithPrefix(const PhasePath& notification, const Value& value,
                          std::string_view key) const;

private:
    AsyncDataConfig config_;
    Value data_ = Value::record();
};

}  // namespace kw
