#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"

namespace kw {

struct KWRemoteIAPConfig {
    static constexpr std::string_view kConfigName = "KWRemoteIAPConfig";

    /// The remote products document.
    std::string url;
};

/// Loading it asks, once, for products that join the catalogue or replace its own for this run.
class KWRemoteIAP : public Service<KWRemoteIAP> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWRemoteIAP";

private:
    void load() override;
};

}  // namespace kw
