#pragma once

#include <string>

namespace kw {

/// "resources" beside the executable or, once installed, "../share/<appId>/resources". Throws a
/// `StartupError` when there is neither.
std::string findResources(const std::string& executable, const std::string& appId);

/// Makes `appId` under the user's XDG data directory. Throws a `StartupError` unless files can be
/// written there.
std::string prepareDocuments(const std::string& appId);

/// A new folder that only this user can enter, removed with all that is in it.
class TemporaryFolder {
public:
    /// Throws a `StartupError` when it cannot be made.
    explicit TemporaryFolder(const std::string& appId);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace kw
