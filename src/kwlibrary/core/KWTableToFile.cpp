#include "kwlibrary/core/KWTableToFile.h"

#include <algorithm>
#include <map>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/ErrorHits.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Json.h"

// Two protocols meet in `write`. Any file is read and replaced whole through a temporary copy
// beside it. A file of player data is also loaded once a launch by `loadPlayerData`, and when that
// finds it unusable, `PlayerFiles` keeps, until the next launch, where its saves must go instead.
namespace kw::KWTableToFile {

namespace {

constexpr std::string_view kName = "KWTableToFile";
constexpr int kWriteAttempts = 3;
constexpr int kReadAttempts = 3;

/// Where the saves go of each file of player data whose loading met with trouble. A file that
/// is not listed is saved in place, like any other.
class PlayerFiles {
public:
    /// Takes in what loading found of the file and of its stand-in: for each a table, nothing
    /// when its name is free, or absent when it must be left alone.
    void noteLoading(std::string_view fileName, const std::optional<Value>& live,
                     const std::optional<Value>& standIn);
    /// Saves a listed file as its trouble requires, and tells whether that worked; absent for a
    /// file that is not listed.
    std::optional<bool> save(const Value& table, std::string_view fileName);

private:
    enum class Saving {
        ToStandIn,  ///< The file holds data that this run has not seen.
        Refused,    ///< So does its stand-in.
        Uniting,    ///< The stand-in has been taken in, and goes with the first save.
    };

    void refuse(std::string_view fileName);

    std::map<std::string, Saving, std::less<>> troubled_;
    bool hasToldOfRefusal_ = false;
};

class State : public Service<State> {
public:
    static constexpr std::string_view kModulePath = KWTableToFile::kModulePath;

    Weak<Module> analytics;
    PlayerFiles playerFiles;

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

// Any file: read whole, and replaced whole.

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

/// Writes the text beside the file, reads it back and only then renames it over the file.
bool replaceFile(std::string_view text, std::string_view fileName, Directory directory) {
    const auto hold = files().writeGuard()->hold();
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

/// Moves a file that gave nothing usable to its name and "-bad", and tells whether its name is
/// free now. A file that could not be read at all stays where it is, since it may yet hold data.
bool setAsideUnusable(Outcome outcome, std::string_view fileName, Directory directory) {
    if (outcome == Outcome::Missing) return true;
    return outcome != Outcome::Unreadable && !files().setAside(fileName, directory);
}

/// Replaces the file, unless it holds the table's text already.
bool store(const Value& table, std::string_view fileName, Directory directory) {
    const std::string text = json::encode(table);
    return files().read(fileName, directory).bytes == text ||
           replaceFile(text, fileName, directory);
}

// Player data: a file that may hold what no other copy does.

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
    if (setAsideUnusable(reading.outcome, fileName, Directory::Documents))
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

void PlayerFiles::noteLoading(std::string_view fileName, const std::optional<Value>& live,
                              const std::optional<Value>& standIn) {
    const std::string name(fileName);
    troubled_.erase(name);
    if (!live) {
        troubled_[name] = standIn ? Saving::ToStandIn : Saving::Refused;
    } else if (standIn && standIn->isTable()) {
        troubled_[name] = Saving::Uniting;
    }
}

std::optional<bool> PlayerFiles::save(const Value& table, std::string_view fileName) {
    const auto trouble = troubled_.find(fileName);
    if (trouble == troubled_.end()) return std::nullopt;
    switch (trouble->second) {
        case Saving::ToStandIn: return store(table, standInOf(fileName), Directory::Documents);
        case Saving::Refused: refuse(fileName); return false;
        case Saving::Uniting: break;
    }
    if (!store(table, fileName, Directory::Documents)) return false;
    // Until the stand-in is gone, a later launch would unite it with the file once more.
    if (!files().remove(standInOf(fileName), Directory::Documents)) troubled_.erase(trouble);
    return true;
}

void PlayerFiles::refuse(std::string_view fileName) {
    sendHit(format("Failed to save '%s': neither it nor its stand-in can be read.", fileName));
    if (std::exchange(hasToldOfRefusal_, true)) return;
    if (const auto* config = serviceConfig<KWTableToFileConfig>();
        config && config->onSavesRefused) {
        config->onSavesRefused();
    }
}

}  // namespace

Value read(std::string_view fileName, Directory directory,
           const std::optional<DefaultFile>& defaultFile) {
    const Reading live = readFile(fileName, directory);
    if (live.outcome == Outcome::Decoded || !defaultFile) return live.value;

    const Reading shipped = readFile(defaultFile->fileName, defaultFile->directory, "Default file");
    if (shipped.outcome == Outcome::Decoded &&
        setAsideUnusable(live.outcome, fileName, directory)) {
        replaceFile(shipped.text, fileName, directory);
    }
    return shipped.value;
}

bool write(const Value& table, std::string_view fileName, Directory directory) {
    checkIn(!table.isNothing(), kName, "write", "table to write is nil!");
    PlayerFiles& playerFiles = State::shared().playerFiles;
    if (directory == Directory::Documents) {
        if (const auto saved = playerFiles.save(table, fileName)) return *saved;
    }
    return store(table, fileName, directory);
}

bool isRecord(const Value& value) {
    return hasOnlyKeysOf(Value::Type::Text, value);
}

bool isList(const Value& value) {
    return hasOnlyKeysOf(Value::Type::Number, value);
}

Value loadPlayerData(std::string_view fileName, const std::function<bool(const Value&)>& isSound,
                     const Reconcile& reconcile) {
    PlayerFiles& playerFiles = State::shared().playerFiles;
    const std::optional<Value> live = takePlayerData(fileName, isSound);
    const std::optional<Value> standIn = takePlayerData(standInOf(fileName), isSound);
    playerFiles.noteLoading(fileName, live, standIn);
    const Value data = unite(live.value_or(Value()), standIn.value_or(Value()), reconcile);
    return data.isTable() ? data : Value::record();
}

void defineModule() {
    modules().define<State>();
}

}  // namespace kw::KWTableToFile
