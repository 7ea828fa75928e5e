#include "platform/desktop/Directories.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/base/Ascii.h"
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

constexpr const char* kFolderLock = ".lock";
/// How many folders a copy makes before it gives up, where another copy clears each of them before
/// its lock is taken.
constexpr int kTriesAtAFolder = 8;

/// Whether mkdtemp could have given the name to a temporary folder of the app.
bool isTemporaryFolderName(std::string_view name, const std::string& appId) {
    constexpr std::size_t kRandomPart = 6;
    const std::string prefix = appId + "-";
    if (name.size() != prefix.size() + kRandomPart || !name.starts_with(prefix)) return false;
    const std::string_view random = name.substr(prefix.size());
    return std::all_of(random.begin(), random.end(), ascii::isLetterOrDigit);
}

/// Removes those of the app's temporary folders in `parent` that this user's copies made and that
/// outlived them. A folder without the lock file is not touched: it is not the game's, or a copy
/// has only just made it.
void clearFoldersOfCopiesThatAreGone(const fs::path& parent, const std::string& appId) {
    std::error_code error;
    for (fs::directory_iterator entry(parent, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path path = entry->path();
        if (!isTemporaryFolderName(path.filename().native(), appId)) continue;
        const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0) continue;
        struct stat status {};
        const int lock = fstat(folder, &status) == 0 && status.st_uid == getuid()
                             ? ::openat(folder, kFolderLock, O_RDONLY | O_NOFOLLOW | O_CLOEXEC)
                             : -1;
        close(folder);
        if (lock < 0) continue;
        // The lock is held while the folder goes, so that a copy that made it a moment ago cannot
        // take it meanwhile, and sees afterwards that it has to make another.
        std::error_code ignored;
        if (flock(lock, LOCK_EX | LOCK_NB) == 0) fs::remove_all(path, ignored);
        close(lock);
    }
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
        clearFoldersOfCopiesThatAreGone(parent, appId);
        for (int attempt = 0; attempt < kTriesAtAFolder; ++attempt) {
            path_ = parent / (appId + "-XXXXXX");
            if (!::mkdtemp(path_.data())) break;
            if (claim()) return;
        }
    }
    throw StartupError(concat("Cannot make a temporary folder: ", std::strerror(errno), "."));
}

bool TemporaryFolder::claim() {
    // The file is what marks the folder as the game's. Another copy may find it before it is
    // locked, and then clears the folder: the folder is gone by the time the lock is had, or the
    // lock cannot be had while the other copy holds it.
    const std::string lock = concat(path_, "/", kFolderLock);
    lock_ = ::open(lock.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   S_IRUSR | S_IWUSR);
    if (lock_ < 0) return errno != ENOENT;
    struct stat status {};
    const bool isHeld = flock(lock_, LOCK_EX | LOCK_NB) == 0;
    if (isHeld ? fstat(lock_, &status) == 0 && status.st_nlink > 0 : errno != EWOULDBLOCK) {
        return true;
    }
    close(lock_);
    lock_ = -1;
    return false;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    if (lock_ >= 0) close(lock_);
}

}  // namespace kw
