#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"

namespace kw {

/// Which operating system, device family and environment the program runs on.
struct PlatformFlags {
    std::string name;  ///< In small letters.
    bool android = false;
    bool ios = false;
    bool win = false;
    bool mac = false;
    bool iPad = false;
    bool kindle = false;
    bool tablet = false;
    bool simulator = false;
    /// Whether the device is quick enough for high-precision drawing.
    bool shouldEnableHighP = false;
};

class KWDevices : public Service<KWDevices> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWDevices";

    KWDevices();

    const PlatformFlags flags;
};

inline const PlatformFlags& platform() {
    return KWDevices::shared().flags;
}

}  // namespace kw
