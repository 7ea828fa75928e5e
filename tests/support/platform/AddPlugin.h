#pragma once

#include "platform/host/Host.h"

namespace kw::test {

/// Has the host offer a new `T` under its `kPluginName`, in this run and those after it.
template <class T>
Ref<T> addPlugin(Host& host) {
    auto plugin = make<T>();
    host.plugins().add(std::string(T::kPluginName), plugin);
    return plugin;
}

}  // namespace kw::test
