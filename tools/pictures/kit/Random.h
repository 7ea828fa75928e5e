#pragma once

#include <cstdint>

namespace kw::art {

/// Scatters things the same way on every run; the standard distributions do not promise that.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) { between(0, 1); }

    double between(double low, double high) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * static_cast<double>(state_ >> 11) * 0x1p-53;
    }

private:
    std::uint64_t state_;
};

}  // namespace kw::art
