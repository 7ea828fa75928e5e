#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/Current.h"
#include "platform/base/Object.h"

namespace kw {

/// Something that a host may or may not offer: a native plug-in, a store, a service library. Each
/// kind is an interface derived from this. It answers through `EventLoop::post`, never from inside
/// the call that asked.
class Plugin : public virtual Object {};

/// The host's plug-ins by name. A missing one makes its feature silently inactive.
class Plugins : public Current<Plugins> {
public:
    void add(std::string name, Ref<Plugin> plugin) {
        plugins_[std::move(name)] = std::move(plugin);
    }
    void remove(std::string_view name) { plugins_.erase(std::string(name)); }

    /// Null when there is no plug-in of that name and kind.
    template <class T>
    Ref<T> find(std::string_view name) const {
        const auto found = plugins_.find(name);
        return found == plugins_.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

private:
    std::map<std::string, Ref<Plugin>, std::less<>> plugins_;
};

inline Plugins& plugins() {
    return Plugins::current();
}

}  // namespace kw
