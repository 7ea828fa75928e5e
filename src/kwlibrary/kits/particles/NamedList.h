#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.h"

namespace kw {

/// Things that each have a `name` of their own, in the order in which they were made.
template <class T>
class NamedList {
public:
    /// Null when there is none of that name.
    Ref<T> find(std::string_view name) const {
        const auto found = std::find_if(items_.begin(), items_.end(),
                                        [name](const Ref<T>& item) { return item->name == name; });
        return found == items_.end() ? nullptr : *found;
    }

    /// Walk a copy if the loop may add or remove.
    const std::vector<Ref<T>>& items() const { return items_; }
    int size() const { return static_cast<int>(items_.size()); }

    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& item : items_) {
            names.push_back(item->name);
        }
        return names;
    }

    void add(Ref<T> item) { items_.push_back(std::move(item)); }
    void remove(const Ref<T>& item) { std::erase(items_, item); }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace kw
