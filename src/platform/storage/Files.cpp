/*
 * Reads and changes files under three root folders, reporting failed system calls as a FileError
 * with the step and the error number. Names are checked before path() is asked, since it fails
 * outright for one that leads out. Changes go through refusal(), which also turns away resources
 * and asks for an injected fault. write() and append() share store(), and replace() joins write()
 * and rename() so that the old contents stay until the new are complete.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/base/Format.h"

namespace kw {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunk = 16384;

// Lets callers pass on a code without testing it, as 0 becomes no error.
std::optional<FileError> errorIf(int code, FileStep step) {
    if (code == 0) return std::nullopt;
    return FileError{step, code, std::strerror(code)};
}

/// The error number of a system call that answered `result`; 0 for success.
int codeOf(int result) {
    return result < 0 ? errno : 0;
}

int readAll(int descriptor, std::string& bytes) {
    std::array<char, kReadChunk> chunk;
    // A count of 0 is the end of the file. A read that a signal interrupts gives EINTR and is
    // tried again.
    while (const ssize_t count = ::read(descriptor, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) return errno;
        if (count > 0) bytes.append(chunk.data(), count);
    }
    return 0;
}

int writeAll(int descriptor, std::string_view bytes) {
    // One call may take only part of the bytes. If 60 of 100 are written, the next round sends the
    // last 40.
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return errno;
        if (count > 0) bytes.remove_prefix(count);
    }
    return 0;
}

/// A rename survives a power cut only once its folder has been flushed too.
void flushFolderOf(const fs::path& file) {
    const int descriptor = ::open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

// ENOTDIR arises for "a/b" when "a" is a file and not a folder, so nothing can exist under that
// name either.
bool FileError::isNotFound() const {
    return code == ENOENT || code == ENOTDIR;
}

// The added slashes make ".." match only as a whole part, wherever it stands: "..", "a/.." and
// "../a" are refused, while "a..b" passes. A zero byte is refused because it would cut the name
// short in c_str().
bool Files::isSafeName(std::string_view name) {
    return !name.starts_with('/') && name.find('\0') == std::string_view::npos &&
           concat("/", name, "/").find("/../") == std::string::npos;
}

std::string Files::path(std::string_view name, Directory directory) const {
    if (!isSafeName(name)) fail(concat("'", name, "' leads out of its directory"));
    const std::string& root = directory == Directory::Resource    ? def_.resourcePath
                              : directory == Directory::Documents ? def_.documentsPath
                                                                  : def_.temporaryPath;
    return concat(root, "/", name);
}

bool Files::exists(std::string_view name, Directory directory) const {
    if (!isSafeName(name)) return false;
    const std::string file = path(name, directory);
    std::error_code error;
    // A folder gives false, and so does a file that this process may not read.
    return fs::is_regular_file(file, error) && ::access(file.c_str(), R_OK) == 0;
}

std::vector<std::string> Files::list(std::string_view folder, Directory directory) const {
    std::vector<std::string> names;
    if (!isSafeName(folder)) return names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path(folder, directory), error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

FileContents Files::read(std::string_view name, Directory directory) const {
    if (!isSafeName(name)) return {.error = errorIf(ENOENT, FileStep::Open)};
    if (auto error = errorIf(injectedFault(FileStep::Open, name, directory), FileStep::Open)) {
        return {.error = error};
    }
    const int descriptor = ::open(path(name, directory).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {.error = errorIf(errno, FileStep::Open)};

    std::string bytes;
    int code = injectedFault(FileStep::Read, name, directory);
    // An injected fault skips the reading, but the descriptor is still closed below.
    if (code == 0) code = readAll(descriptor, bytes);
    auto closeError = close(descriptor, name, directory);
    if (code != 0) return {.error = errorIf(code, FileStep::Read)};
    // The bytes are handed over even when closing failed, with that error beside them.
    return {std::move(bytes), std::move(closeError)};
}

std::optional<FileError> Files::write(std::string_view name, Directory directory,
                                      std::string_view bytes) const {
    return store(name, directory, bytes, false);
}

std::optional<FileError> Files::append(std::string_view name, Directory directory,
                                       std::string_view bytes) const {
    return store(name, directory, bytes, true);
}

std::optional<FileError> Files::replace(std::string_view name, Directory directory,
                                        std::string_view bytes) const {
    // Spans the write and the rename together, while store() takes a hold of its own inside this
    // one.
    const auto hold = def_.writeGuard->hold();
    const std::string temporary = concat(name, "-new");
    // For "save" the bytes go to "save-new" first. The rename then puts them in place in one step,
    // so a failed write leaves "save" as it was.
    auto error = write(temporary, directory, bytes);
    if (!error) error = rename(temporary, name, directory);
    // The result of this clean-up is ignored, so that the caller gets the error that came first.
    if (error) remove(temporary, directory);
    return error;
}

std::optional<FileError> Files::rename(std::string_view from, std::string_view to,
                                       Directory directory) const {
    if (!isSafeName(to)) return errorIf(EACCES, FileStep::Rename);
    if (auto error = refusal(FileStep::Rename, from, directory)) return error;
    const std::string target = path(to, directory);
    const int code = codeOf(::rename(path(from, directory).c_str(), target.c_str()));
    if (code == 0 && def_.isDurable) flushFolderOf(target);
    return errorIf(code, FileStep::Rename);
}

std::optional<FileError> Files::setAside(std::string_view name, Directory directory) const {
    if (!isSafeName(name)) return errorIf(EACCES, FileStep::Rename);
    std::string target = concat(name, "-bad");
    std::error_code error;
    // Files set aside earlier are kept: for "save" the names tried are "save-bad", "save-bad2",
    // "save-bad3" and so on.
    for (int number = 2; fs::exists(path(target, directory), error); ++number) {
        target = concat(name, "-bad", number);
    }
    return rename(name, target, directory);
}

std::optional<FileError> Files::remove(std::string_view name, Directory directory) const {
    if (auto error = refusal(FileStep::Remove, name, directory)) return error;
    return errorIf(codeOf(::unlink(path(name, directory).c_str())), FileStep::Remove);
}

std::optional<FileError> Files::makeFolder(std::string_view name, Directory directory) const {
    if (auto error = refusal(FileStep::MakeFolder, name, directory)) return error;
    std::error_code error;
    // Missing parents are made too, and a folder that already exists is no error.
    fs::create_directories(path(name, directory), error);
    return errorIf(error.value(), FileStep::MakeFolder);
}

int Files::injectedFault(FileStep step, std::string_view name, Directory directory) const {
    if (!def_.fault || directory == Directory::Resource) return 0;
    return def_.fault(step, path(name, directory));
}

// The order decides the answer: EACCES for a bad name, then EROFS for a resource, and only then an
// injected fault. Callers ask before their own system call, so a refusal leaves the files
// untouched.
std::optional<FileError> Files::refusal(FileStep step, std::string_view name,
                                        Directory directory) const {
    if (!isSafeName(name)) return errorIf(EACCES, step);
    if (directory == Directory::Resource) return errorIf(EROFS, step);
    return errorIf(injectedFault(step, name, directory), step);
}

std::optional<FileError> Files::store(std::string_view name, Directory directory,
                                      std::string_view bytes, bool isAppending) const {
    const auto hold = def_.writeGuard->hold();
    if (auto error = refusal(FileStep::Open, name, directory)) return error;
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (isAppending ? O_APPEND : O_TRUNC);
    const int descriptor = ::open(path(name, directory).c_str(), flags, kFileMode);
    if (descriptor < 0) return errorIf(errno, FileStep::Open);

    const int fault = injectedFault(FileStep::Write, name, directory);
    // An injected fault leaves a partly written file, as a real failure can: of 10 bytes 5 are
    // written, and the fault's code then replaces the result.
    int code = writeAll(descriptor, fault ? bytes.substr(0, bytes.size() / 2) : bytes);
    if (fault) code = fault;
    // In replace() this flushes the contents before the rename gives them their final name.
    // Appending goes without a flush.
    if (code == 0 && def_.isDurable && !isAppending) code = codeOf(::fsync(descriptor));
    const auto closeError = close(descriptor, name, directory);
    return code != 0 ? errorIf(code, FileStep::Write) : closeError;
}

std::optional<FileError> Files::close(int descriptor, std::string_view name,
                                      Directory directory) const {
    // The descriptor is closed before a fault is asked for, so that an injected one does not leak
    // it. A real error takes precedence.
    const int code = codeOf(::close(descriptor));
    return errorIf(code != 0 ? code : injectedFault(FileStep::Close, name, directory),
                   FileStep::Close);
}

}  // namespace kw
