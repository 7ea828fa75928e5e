#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Current.h"

namespace kw {

enum class Directory { Resource, Documents, Temporary };

/// The operations that reading or writing a file is made of.
enum class FileStep { Open, Read, Write, Close, Rename, Remove, MakeFolder };

struct FileError {
    FileStep step = FileStep::Open;
    int code = -1;  ///< The system's error number.
    std::string reason;

    /// There is no such file, as opposed to one that exists and cannot be used.
    bool isNotFound() const;
};

/// After a failed close both are set.
struct FileContents {
    std::optional<std::string> bytes;
    std::optional<FileError> error;
};

/// Keeps a write, or a run of writes that must not be parted, from being cut short when the
/// process is ended from within, as a stop signal does to a game that does not close in time.
/// Whoever ends the process closes it first: that waits for the run under way, and no other starts.
/// A thread may take a hold within its own.
class WriteGuard {
public:
    /// While the lock lives, the process is not ended from within.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> hold() { return std::unique_lock(mutex_); }
    /// For whoever ends the process, just before it does. Never returns the guard.
    void closeForGood() { mutex_.lock(); }

private:
    std::recursive_mutex mutex_;
};

struct FilesDef {
    std::string resourcePath;
    std::string documentsPath;
    std::string temporaryPath;
    /// Whether a write waits until its bytes are on the disk.
    bool isDurable = true;
    /// Asked before each step outside the resources. An answer other than 0 fails the step with
    /// that error number; a failed write leaves half its bytes behind.
    std::function<int(FileStep step, const std::string& path)> fault;
    /// Held for each write, and by whoever ends the process before it does.
    std::shared_ptr<WriteGuard> writeGuard = std::make_shared<WriteGuard>();
};

/// Whole files by name within one of the three directories. A name that is absolute or climbs out
/// with ".." names nothing, and the resources cannot be written.
class Files : public Current<Files> {
public:
    explicit Files(FilesDef def) : def_(std::move(def)) {}

    /// Whether `name` stays inside whatever directory it is looked up in.
    static bool isSafeName(std::string_view name);

    /// Where the file is or would be, for a library that opens it itself. Throws on an unsafe name.
    std::string path(std::string_view name, Directory directory) const;
    /// Every write and replacement holds it, and so must a run of them that would leave the files
    /// wrong if it were cut, such as a file written beside another and renamed over it, and a
    /// database's statement. A single rename or removal is one step that nothing can cut.
    const std::shared_ptr<WriteGuard>& writeGuard() const { return def_.writeGuard; }

    /// True for a file, not a folder, that can be opened for reading.
    bool exists(std::string_view name, Directory directory) const;
    /// The names of the files in a folder, sorted.
    std::vector<std::string> list(std::string_view folder, Directory directory) const;

    FileContents read(std::string_view name, Directory directory) const;

    // The operations below give nothing when they succeed.

    /// Creates or empties the file, writes it and flushes it to the disk.
    std::optional<FileError> write(std::string_view name, Directory directory,
                                   std::string_view bytes) const;
    std::optional<FileError> append(std::string_view name, Directory directory,
                                    std::string_view bytes) const;
    /// Writes beside the file and renames, so that it is always wholly old or wholly new.
    std::optional<FileError> replace(std::string_view name, Directory directory,
                                     std::string_view bytes) const;
    /// One atomic step that replaces any file called `to`.
    std::optional<FileError> rename(std::string_view from, std::string_view to,
                                    Directory directory) const;
    /// Renames the file to its name followed by "-bad", with a number if that is taken, so that
    /// damaged data is kept and nothing overwrites it.
    std::optional<FileError> setAside(std::string_view name, Directory directory) const;
    std::optional<FileError> remove(std::string_view name, Directory directory) const;
    /// Makes the folder and those above it.
    std::optional<FileError> makeFolder(std::string_view name, Directory directory) const;

private:
    int injectedFault(FileStep step, std::string_view name, Directory directory) const;
    /// Why the step must not be tried, if there is a reason.
    std::optional<FileError> refusal(FileStep step, std::string_view name,
                                     Directory directory) const;
    std::optional<FileError> store(std::string_view name, Directory directory,
                                   std::string_view bytes, bool isAppending) const;
    std::optional<FileError> close(int descriptor, std::string_view name,
                                   Directory directory) const;

    FilesDef def_;
};

inline Files& files() {
    return Files::current();
}

}  // namespace kw
