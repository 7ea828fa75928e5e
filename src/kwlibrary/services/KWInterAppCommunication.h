#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Signal.h"
#include "platform/base/Value.h"

namespace kw {

/// Posted on the default centre, with the record that the opening address carried.
inline constexpr std::string_view kApplicationOpenedFromURL = "kApplicationOpenedFromURL";

struct KWInterAppCommunicationConfig {
    static constexpr std::string_view kConfigName = "KWInterAppCommunicationConfig";

    /// Only gives a link the shape of an address: the scheme alone says which app opens.
    std::string host = "app";
};

/// Lets the apps of one maker open each other with a record of parameters.
class KWInterAppCommunication : public Service<KWInterAppCommunication> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWInterAppCommunication";

    /// Starts listening. Loading does this, and later calls do nothing.
    void init();

    /// The address that opens the app `bundleId`. Parameters that are not JSON data are left out.
    static std::string buildURL(std::string_view bundleId, const Value& params = {});

    /// What came with the last opening through an address: always a table, but nothing before the
    /// first. Anybody can make such an address, so trust none of it.
    const Value& params() const { return params_; }

private:
    void load() override { init(); }

    Value params_;
    Listener listener_;
};

}  // namespace kw
