#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/base/Object.h"

namespace kw {

inline constexpr int kDefaultCacheSize = 10;

/// A pool of spare objects that are expensive to build, handed out oldest first.
template <class T>
class KWCache {
public:
    using Callback = std::function<void(const Ref<T>&)>;

    explicit KWCache(int size = kDefaultCacheSize) : size_(size) {}

    int size() const { return size_; }
    const std::deque<Ref<T>>& objects() const { return objects_; }

    /// True when the pool now holds the object, false when it is full.
    bool addObjectToCache(Ref<T> object) {
        if (std::find(objects_.begin(), objects_.end(), object) != objects_.end()) return true;
        if (std::ssize(objects_) >= size_) return false;
        objects_.push_back(std::move(object));
        return true;
    }

    /// Null when the pool is empty.
    Ref<T> getObjectFromCache() {
        if (objects_.empty()) return nullptr;
        Ref<T> oldest = std::move(objects_.front());
        objects_.pop_front();
        return oldest;
    }

    /// Empties the pool, handing each object to `callback` if there is one.
    void cleanupCache(const Callback& callback = {}) {
        for (const Ref<T>& object : std::exchange(objects_, {})) {
            if (callback) callback(object);
        }
    }

private:
    std::deque<Ref<T>> objects_;
    int size_;
};

/// Pools by id, for an owner to inherit or hold. A pool that is asked for is made if need be.
template <class T, class Id = std::string>
class KWCaches {
public:
    using Callback = typename KWCache<T>::Callback;

    /// Replaces any pool under that id.
    KWCache<T>& addCacheForId(const Id& id, int size = kDefaultCacheSize) {
        return caches_[id] = KWCache<T>(size);
    }
    KWCache<T>& getCacheForId(const Id& id) { return caches_[id]; }

    bool addObjectToCacheId(const Id& id, Ref<T> object) {
        return caches_[id].addObjectToCache(std::move(object));
    }
    Ref<T> getObjectFromCacheId(const Id& id) { return caches_[id].getObjectFromCache(); }

    void cleanupCacheId(const Id& id, const Callback& callback = {}) {
        if (caches_.contains(id)) caches_[id].cleanupCache(callback);
    }
    void cleanupAllCaches(const Callback& callback = {}) {
        for (auto& [id, cache] : caches_) {
            cache.cleanupCache(callback);
        }
    }

private:
    std::map<Id, KWCache<T>> caches_;
};

}  // namespace kw
