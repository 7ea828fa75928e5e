#include "platform/desktop/Directories.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/base/Format.h"
#include "platform/desktop/StartupError.h"

namespace kw {

namespace {

namespace fs = std::filesystem;

/// A relative path would make the place depend on where the game was started, so it counts as
/// unset.
std::optional<fs::path> pathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

fs::path dataHome() {
    if (const auto path = pathInEnvironment("XDG_DATA_HOME")) return *path;
    if (const auto home = pathInEnvironment("HOME")) return *home / ".local/share";
    throw StartupError("There is nowhere to save: neither HOME nor XDG_DATA_HOME is set.");
}

}  // namespace

std::string findResources(const std::string& executable, const std::string& appId) {
    std::error_code error;
    const fs::path folder = fs::canonical(executable, error).parent_path();
    const fs::path beside = folder / "resources";
    for (const fs::path& path : {beside, folder.parent_path() / "share" / appId / "resources"}) {
        if (fs::is_directory(path, error)) return path;
    }
    throw StartupError(
        concat("The game's resources are missing: there is no folder ", beside.string(), "."));
}

std::string prepareDocuments(const std::string& appId) {
    const fs::path path = dataHome() / appId;
    std::error_code error;
    if (fs::create_directories(path, error)) {
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_all, ignored);
    }
    if (!error && ::access(path.c_str(), R_OK | W_OK | X_OK) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error)
        throw StartupError(concat("Cannot save in ", path.string(), ": ", error.message(), "."));
    return path;
}

TemporaryFolder::TemporaryFolder(const std::string& appId) {
    for (const fs::path& parent :
         {pathInEnvironment("TMPDIR").value_or("/tmp"), fs::path("/tmp")}) {
        path_ = parent / (appId + "-XXXXXX");
        if (::mkdtemp(path_.data())) return;
    }
    throw StartupError(concat("Cannot make a temporary folder: ", std::strerror(errno), "."));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace kw
