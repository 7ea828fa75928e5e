#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/base/Current.h"
#include "platform/base/Object.h"

namespace kw {

/// Owns the parts of the engine that cost nothing until something uses them: the network, the
/// dialogs, the physics world. They end with the engine, the newest first.
class Facilities : public Current<Facilities> {
public:
    Facilities() = default;
    ~Facilities() {
        while (!facilities_.empty()) {
            const auto newest = std::move(facilities_.back().second);
            facilities_.pop_back();
        }
    }

    template <std::derived_from<Object> T>
    T& get() {
        for (const auto& [type, facility] : facilities_) {
            if (type == typeid(T)) return *static_cast<T*>(facility.get());
        }
        const auto facility = std::make_shared<T>();
        facilities_.emplace_back(typeid(T), facility);
        return *facility;
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> facilities_;
};

/// The engine's `T`, made on first use.
template <std::derived_from<Object> T>
T& facility() {
    return Facilities::current().get<T>();
}

}  // namespace kw
