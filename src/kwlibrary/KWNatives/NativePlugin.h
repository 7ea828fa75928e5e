#pragma once

#include "platform/base/Console.h"
#include "platform/system/Plugins.h"

namespace kw {

/// The app's native plug-in of the kind `T`, which names itself in `kPluginName`. When the app
/// carries none, says so and gives null; a bridge therefore asks once, as it loads.
template <class T>
Ref<T> findNativePlugin() {
    auto plugin = plugins().find<T>(T::kPluginName);
    if (!plugin) print("Velto Enterprise: ", T::kPluginName, " missing.");
    return plugin;
}

}  // namespace kw
