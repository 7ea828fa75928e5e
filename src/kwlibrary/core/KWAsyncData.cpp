/*
 * Keeps a record in memory, posts its changes as phased notifications and moves it to and from a
 * file. Posts for single keys go through sendDataNotification, which picks the path for a key, and
 * then notifyWithPrefix, which puts the common prefix before it. The notification map doubles as
 * the list of known keys: unless the fields are static it grows as keys are loaded or posted, and
 * clearing walks it.
 */
#include "kwlibrary/core/KWAsyncData.h"

#include "kwlibrary/core/KWTableProxy.h"
#include "kwlibrary/core/KWTableToFile.h"

namespace kw {

Value KWAsyncData::peekDataFile(const Value& key, std::string_view filename) {
    const Value saved = KWTableToFile::read(filename);
    if (!key.isNothing()) return saved[key];
    return saved.isTable() ? saved : Value::record();
}

Value KWAsyncData::getLocalData() const {
    return KWTableProxy::newReadOnly(data_);
}

void KWAsyncData::writeLocalData(std::string_view key, const Value& value) {
    // A caller may have changed a stored table in place, so that comparing it with itself proves
    // nothing; tables are therefore posted regardless.
    if (data_[key] == value && !value.isTable()) return;
    data_.set(key, value);
    sendDataNotification(key);
}

void KWAsyncData::writeLocalDataAndSave(std::string_view key, const Value& value) {
    writeLocalData(key, value);
    overwriteSavedData();
}

void KWAsyncData::clearLocalData() {
    data_ = Value::record();
    notifyAllCurrentData();
}

void KWAsyncData::clearLocalDataAndSave() {
    clearLocalData();
    overwriteSavedData();
}

bool KWAsyncData::overwriteSavedData() const {
    return KWTableToFile::write(data_, config_.filename);
}

void KWAsyncData::restoreLocalData() {
    // Read first: a listener that saves while the record is being cleared would empty the file.
    const Value saved = KWTableToFile::loadPlayerData(config_.filename);
    clearLocalData();
    for (const auto& [key, value] : saved.entries()) {
        writeLocalData(key.toString(), value);
    }
}

void KWAsyncData::loadSavedData() {
    data_ = Value::record();
    for (const auto& [key, value] : KWTableToFile::loadPlayerData(config_.filename).entries()) {
        data_.set(key.toString(), value);
        // Registers the key with an empty path, so that a later clear posts it too. Phases that
        // are already configured stay as they are.
        if (!config_.staticFields) config_.dataNotifications.try_emplace(key.toString());
    }
}

void KWAsyncData::hibernateData() {
    // Saving has to come first, since after the clear there would be only an empty record to
    // write.
    overwriteSavedData();
    clearLocalData();
}

void KWAsyncData::notifyAllCurrentData() {
    // Walks a copy, so that keys which listeners add meanwhile are not visited in this round.
    for (const auto& entry : std::map(config_.dataNotifications)) {
        sendDataNotification(entry.first);
    }
}

void KWAsyncData::sendDataNotification(std::string_view key) {
    if (config_.staticFields && !config_.dataNotifications.contains(key)) return;
    // Indexing registers an unseen key. With the prefix "data" and no phases, the key "coins" is
    // posted as "data", "coins".
    const PhasePath& phases = config_.dataNotifications[std::string(key)];
    const Value value = data_[key];
    if (value.isNothing() && !config_.shouldNotifyNils) return;
    notifyWithPrefix(phases.empty() ? PhasePath{std::string(key)} : phases, value, key);
}

void KWAsyncData::notifyWithPrefix(const PhasePath& notification, const Value& value,
                                   std::string_view key) const {
    PhasePath path = config_.notificationsPrefix;
    path.insert(path.end(), notification.begin(), notification.end());
    KWNotification::shared().notifyPath(path, {value, key});
}

}  // namespace kw
