/*
 * Looks up the game's configuration module on each call and returns references into the value it
 * holds.
 */
#include "kwlibrary/core/KWConfig.h"

namespace kw {

const KWConfig& libraryConfig() {
    return dynamic_cast<ValueModule<KWConfig>&>(*modules().oldRequire(KWConfig::kModulePath)).value;
}

const ConfigKW& configKW() {
    return libraryConfig().configKW;
}

const StoreFlags& KWStore() {
    return libraryConfig().KWStore;
}

}  // namespace kw
