#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Format.h"

namespace kw {

struct ConfigKW {
    /// Readable keys, logging, test advertisements, and analytics that only print.
    bool debug = false;
    std::string appstoreID;
    std::string androidBundle;
    std::string libPath = "kwlibrary.";
    std::string libAssetsFolder = "kwlibrary/KWAssets/";
    std::string libConfigPath = "KWConfig.";
    std::optional<std::string> assetsFolder;
    bool forKids = false;
    std::optional<std::string> nookAppEAN;
};

/// The store that this build targets.
struct StoreFlags {
    bool apple = false;
    bool google = true;
    bool amazon = false;
    /// Together with `debug`, selects the test store.
    bool dummystore = false;
    bool bypassOnlineProducts = false;
};

/// The library's configuration, which the game defines as the module "KWConfig".
struct KWConfig {
    static constexpr std::string_view kModulePath = "KWConfig";

    ConfigKW configKW;
    StoreFlags KWStore;
    std::map<std::string, std::string, std::less<>> KWRequireConfig;
};

/// These throw when the game has defined no `KWConfig`.
const KWConfig& libraryConfig();
const ConfigKW& configKW();
const StoreFlags& KWStore();

/// The configuration of one service, or null when the game has none. `T` is a struct that names
/// its module in `kConfigName`, such as "KWAudioConfig".
template <class T>
const T* serviceConfig() {
    return require<T>(concat(configKW().libConfigPath, T::kConfigName));
}

/// The same, with the struct's own defaults in place of a missing one.
template <class T>
T serviceConfigOrDefault() {
    const T* config = serviceConfig<T>();
    return config ? *config : T{};
}

/// Defines a service's configuration as what `makeConfig` will return when it is first needed.
template <class F>
void defineServiceConfig(F makeConfig) {
    using Config = decltype(makeConfig());
    modules().defineValue(concat(configKW().libConfigPath, Config::kConfigName), makeConfig);
}

}  // namespace kw
