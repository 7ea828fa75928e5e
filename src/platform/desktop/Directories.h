#pragma once

#include <string>

namespace kw {

/// "resources" beside the executable or, once installed, "../share/<appId>/resources". Throws a
/// `StartupError` when there is neither.
std::string findResources(const std::string& executable, const std::string& appId);

/// Makes `appId` under the user's XDG data directory. Throws a `StartupError` unless files can be
/// written there.
std::string prepareDocuments(const std::string& appId);

/// A new folder that only this user can enter, removed with all that is in it. A copy that is
/// killed leaves its folder behind, so each new one first clears those of the copies that are gone:
/// a copy holds a lock on the file ".lock" in its folder for as long as it lives, and a folder
/// whose lock is free is a dead copy's.
class TemporaryFolder {
public:
    /// Throws a `StartupError` when it cannot be made.
    explicit TemporaryFolder(const std::string& appId);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    /// Takes the lock of the folder just made. Gives false where another copy found the folder
    /// before that, took it for a dead copy's and cleared it.
    bool claim();

    std::string path_;
    /// -1 where the system cannot lock a file there, and the folder is then never cleared by
    /// another copy.
    int lock_ = -1;
};

}  // namespace kw
