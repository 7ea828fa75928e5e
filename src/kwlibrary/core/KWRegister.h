#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"

namespace kw {

/// The install report.
class KWRegister : public Service<KWRegister> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWRegister";

    /// Reports to the social network. Without its library nothing is sent.
    void registerInstall() const;

private:
    void load() override;

    std::string appId_;
};

}  // namespace kw
