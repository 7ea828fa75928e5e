#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/Current.h"

namespace kw {

/// A small, fast generator whose sequence for a seed is the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    /// Uniform in [0, 1).
    double unit();
    /// Uniform among the whole numbers from `low` to `high`, both included.
    int between(int low, int high);

    /// Puts `items` in a uniformly random order.
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last) {
            std::swap(items[last], items[between(0, last)]);
        }
    }

private:
    std::uint64_t state_;
};

/// The engine's one generator, from which everything in the running game draws.
class SharedRandom : public Random, public Current<SharedRandom> {};

inline Random& rng() {
    return SharedRandom::current();
}

}  // namespace kw
