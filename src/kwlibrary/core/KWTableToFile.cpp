#include "kwlibrary/core/KWTableToFile.h"

#include <algorithm>
#include <map>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/ErrorHits.h"
#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Json.h"

namespace kw::KWTableToFile {

namespace {

constexpr std::string_view kName = "KWTableToFile";
constexpr int kWriteAttempts = 3;
constexpr int kReadAttempts = 3;

/// How a file of player data is saved when its loading met with trouble.
enum class Saving {
    ToStandIn,  ///< The file holds data that this run has not seen.
    Refused,    ///< So does its stand-in.
    Uniting,    ///< The stand-in has been taken in, and goes with the first save.
};

class State : public Service<State> {
public:
    static constexpr std::string_view kModulePath = KWTableToFile::kModulePath;

    Weak<Module> analytics;
    std::map<std::string, Saving, std::less<>> troubledFiles;

private:
    void load() override { analytics = require(kAnalyticsModulePath); }
};

void sendHit(std::string_view text) {
    if (auto* sender = dynamic_cast<ErrorHitSender*>(State::shared().analytics.get())) {
        sender->sendErrorHit(concat(kName, ": ", text));
    }
}

void sendHit(std::string_view pattern, std::string_view fileName, const FileError& error) {
    sendHit(format(concat(pattern, ". Code %d, Reason: %s"), fileName, error.code,
                   error.reason.empty() ? "Unk" : error.reason));
}

struct Reading {
    enum class Outcome { Decoded, Missing, Unreadable, NotJson };

    Outcome outcome;
    std::string text;
    Value value;
};
using Outcome = Reading::Outcome;

Reading readFile(std::string_view fileName, Directory directory, std::string_view kind = "File") {
    auto [text, error] = files().read(fileName, directory);
    if (error && error->step == FileStep::Read) sendHit("Failed to read '%s'", fileName, *error);
    if (error && error->step == FileStep::Close) {
        sendHit("Failed to close file '%s' after read", fileName, *error);
    }
    if (!text) return {error->isNotFound() ? Outcome::Missing : Outcome::Unreadable};

    const Value value = json::decode(*text).value_or(Value());
    if (value.isSet()) return {Outcome::Decoded, std::move(*text), value};
    sendHit(format("%s '%s' is not a JSON file.", kind, fileName));
    return {Outcome::NotJson};
}

bool writeAndVerify(std::string_view text, std::string_view fileName, Directory directory) {
    const auto error = files().write(fileName, directory, text);
    if (!error) return readFile(fileName, directory).outcome == Outcome::Decoded;

    sendHit(error->step == FileStep::Open    ? "Failed to open '%s' as 'w'"
            : error->step == FileStep::Write ? "Failed to write to file '%s'"
                                             : "Failed to close file '%s' after write",
            fileName, *error);
    return false;
}

bool replaceFile(std::string_view text, std::string_view fileName, Directory directory) {
    const std::string temporary = concat(fileName, "-new");
    for (int attempt = 1; attempt <= kWriteAttempts; ++attempt) {
        if (writeAndVerify(text, temporary, directory)) {
            const auto error = files().rename(temporary, fileName, directory);
            if (error) sendHit("Failed to rename '%s'", temporary, *error);
            return !error;
        }
        files().remove(temporary, directory);
    }
    return false;
}

/// Frees the name of a file that gave nothing usable, if that can be done without losing data.
bool makeRoom(Outcome outcome, std::string_view fileName, Directory directory) {
    if (outcome == Outcome::Missing) return true;
    return outcome != Outcome::Unreadable && !files().setAside(fileName, directory);
}

bool store(const Value& table, std::string_view fileName, Directory directory) {
    const std::string text = json::encode(table);
    return files().read(fileName, directory).bytes == text ||
           replaceFile(text, fileName, directory);
}

std::string standInOf(std::string_view fileName) {
    return concat(fileName, "-meanwhile");
}

/// The file's table; nothing when its name is free; absent when it must be left alone.
std::optional<Value> takePlayerData(std::string_view fileName,
                                    const std::function<bool(const Value&)>& isSound) {
    Reading reading = readFile(fileName, Directory::Documents);
    for (int attempt = 2; attempt <= kReadAttempts && reading.outcome == Outcome::Unreadable;
         ++attempt) {
        reading = readFile(fileName, Directory::Documents);
    }
    if (reading.value.isTable() && isSound(reading.value)) return std::make_optional(reading.value);
    if (makeRoom(reading.outcome, fileName, Directory::Documents))
        return std::make_optional<Value>();
    warnIn(kName, "loadPlayerData", format("'%s' cannot be used. It is left as it is.", fileName));
    return std::nullopt;
}

Value unite(const Value& older, const Value& newer, const Reconcile& reconcile,
            const std::vector<Value>& path = {}) {
    if (older.isNothing()) return newer;
    if (!older.isTable() || !newer.isTable()) {
        return reconcile && !newer.isNothing() ? reconcile(path, older, newer) : older;
    }
    for (const auto& [key, value] : newer.entries()) {
        std::vector<Value> below = path;
        below.push_back(key);
        older.set(key, unite(older[key], value, reconcile, below));
    }
    return older;
}

bool hasOnlyKeysOf(Value::Type type, const Value& value) {
    const auto entries = value.entries();
    return value.isTable() &&
           std::all_of(entries.begin(), entries.end(),
                       [type](const auto& entry) { return entry.first.type() == type; });
}

}  // namespace

Value read(std::string_view fileName, Directory directory,
           const std::optional<DefaultFile>& defaultFile) {
    const Reading live = readFile(fileName, directory);
    if (live.outcome == Outcome::Decoded || !defaultFile) return live.value;

    const Reading shipped = readFile(defaultFile->fileName, defaultFile->directory, "Default file");
    if (shipped.outcome == Outcome::Decoded && makeRoom(live.outcome, fileName, directory)) {
        replaceFile(shipped.text, fileName, directory);
    }
    return shipped.value;
}

bool write(const Value& table, std::string_view fileName, Directory directory) {
    checkIn(!table.isNothing(), kName, "write", "table to write is nil!");
    auto& troubledFiles = State::shared().troubledFiles;
    const auto trouble = troubledFiles.find(fileName);
    if (directory != Directory::Documents || trouble == troubledFiles.end()) {
        return store(table, fileName, directory);
    }
    if (trouble->second == Saving::ToStandIn) return store(table, standInOf(fileName), directory);
    if (trouble->second == Saving::Refused || !store(table, fileName, directory)) return false;
    if (!files().remove(standInOf(fileName), directory)) troubledFiles.erase(trouble);
    return true;
}

bool isRecord(const Value& value) {
    return hasOnlyKeysOf(Value::Type::Text, value);
}

bool isList(const Value& value) {
    return hasOnlyKeysOf(Value::Type::Number, value);
}

Value loadPlayerData(std::string_view fileName, const std::function<bool(const Value&)>& isSound,
                     const Reconcile& reconcile) {
    auto& troubledFiles = State::shared().troubledFiles;
    const std::optional<Value> live = takePlayerData(fileName, isSound);
    const std::optional<Value> standIn = takePlayerData(standInOf(fileName), isSound);

    const std::string name(fileName);
    troubledFiles.erase(name);
    if (!live) {
        troubledFiles[name] = standIn ? Saving::ToStandIn : Saving::Refused;
    } else if (standIn && standIn->isTable()) {
        troubledFiles[name] = Saving::Uniting;
    }
    const Value data = unite(live.value_or(Value()), standIn.value_or(Value()), reconcile);
    return data.isTable() ? data : Value::record();
}

void defineModule() {
    modules().define<State>();
}

}  // namespace kw::KWTableToFile
