#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"

namespace kw {

class KWNFacebook;

/// Reports the install through the app's own plug-in. Start-up does not use it: `KWRegister`
/// reports through the platform's library.
class KWFBInstall : public Service<KWFBInstall> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWFBInstall";

    /// Does nothing without the plug-in.
    void registerInstall() const;

private:
    void load() override;

    std::optional<std::string> appId_;
    Ref<KWNFacebook> plugin_;
};

}  // namespace kw
