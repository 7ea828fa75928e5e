#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"

namespace kw {

/// The installed build, from "KWBuildSettings.json". What the file lacks is empty or 0.
class KWBuildSettingsInfo : public Service<KWBuildSettingsInfo> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWBuildSettingsInfo";

    std::string appName;
    std::string version;
    /// Rises with every release.
    int versionCode = 0;

private:
    void load() override;
};

}  // namespace kw
