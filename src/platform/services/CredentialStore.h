#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/Plugins.h"

namespace kw {

/// The system's safe for secrets, such as access tokens. The player may be asked to unlock it, so
/// an answer can take long; calls take effect and are answered in the order in which they were
/// made. What it cannot take is stored nowhere.
class CredentialStore : public Plugin {
public:
    static constexpr std::string_view kPluginName = "credentialStore";

    using ReadCallback = std::function<void(const std::optional<std::string>& secret)>;
    using ChangeCallback = std::function<void(bool isDone)>;

    /// Gives nothing when there is no such entry, or the store does not answer.
    virtual void read(const std::string& name, ReadCallback callback) = 0;
    /// Replaces any entry of that name. The secret is UTF-8 text.
    virtual void write(const std::string& name, const std::string& secret,
                       ChangeCallback callback) = 0;
    /// Also done when there was no such entry.
    virtual void remove(const std::string& name, ChangeCallback callback) = 0;
};

}  // namespace kw
