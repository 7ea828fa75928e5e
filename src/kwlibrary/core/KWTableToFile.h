#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"
#include "platform/storage/Files.h"

namespace kw {

/// What a game does about saves that cannot be kept.
struct KWTableToFileConfig {
    static constexpr std::string_view kConfigName = "KWTableToFileConfig";

    /// Called at the first save of a run that is refused because neither a file of player data
    /// nor its stand-in could be read, so that nothing the player does is kept until they can.
    /// The player should hear of it.
    std::function<void()> onSavesRefused;
};

}  // namespace kw

/// One table to a file, as JSON. A failure never stops the program: it goes to analytics as an
/// error hit. A missing file is no failure.
namespace kw::KWTableToFile {

inline constexpr std::string_view kModulePath = "kwlibrary.KWTableToFile";
inline constexpr std::string_view kDefaultFileName = "data.txt";

/// A shipped file that stands in for a missing one.
struct DefaultFile {
    std::string fileName{kDefaultFileName};
    Directory directory = Directory::Resource;
};

/// The file's value, or nothing when it is missing, unreadable or not JSON. With `defaultFile`,
/// that file's value is given instead, and copied into place unless this could lose data.
///
/// For a file that will be written again, use `loadPlayerData`.
Value read(std::string_view fileName = kDefaultFileName, Directory directory = Directory::Documents,
           const std::optional<DefaultFile>& defaultFile = {});

/// Replaces the file so that it is always wholly old or wholly new: the text is written beside it,
/// flushed, read back and renamed, in up to three attempts. Tells whether the file now holds
/// `table`. The disk is spared when it already did.
///
/// A file of player data that `loadPlayerData` could not use in this run is saved as it says
/// there, to its stand-in or not at all. A refused save is reported like a failed one.
bool write(const Value& table, std::string_view fileName = kDefaultFileName,
           Directory directory = Directory::Documents);

// The shapes of a file's root. An empty table is both.
bool isRecord(const Value& value);
bool isList(const Value& value);

/// Makes one value of the two at the same `path` of keys in two versions of a file.
using Reconcile =
    std::function<Value(const std::vector<Value>& path, const Value& older, const Value& newer)>;

/// Reads a file of player data from the documents. It always gives a table: an empty one when
/// there is nothing usable, and then what was there is safe from the saves that follow.
///
/// A file that is not JSON, or whose root `isSound` refuses, is set aside under its name and
/// "-bad". One that cannot be read or moved stays where it is, and for as long as that lasts the
/// player's data lives in a stand-in, under its name and "-meanwhile". The first launch that can
/// read both unites them: each keeps what the other lacks, and where both have a value `reconcile`
/// decides, or without it the older. When the stand-in cannot be read either, every save of the
/// file in this run is refused, and `KWTableToFileConfig::onSavesRefused` is called at the first.
Value loadPlayerData(std::string_view fileName,
                     const std::function<bool(const Value&)>& isSound = isRecord,
                     const Reconcile& reconcile = {});

/// Defines the module, whose loading first loads analytics.
void defineModule();

}  // namespace kw::KWTableToFile
