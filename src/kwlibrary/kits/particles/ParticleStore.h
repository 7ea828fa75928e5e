#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/Object.h"

namespace kw {

class Particle;

/// The live particles, in slots numbered from 1. A particle keeps its slot for life.
class ParticleStore {
public:
    /// The highest slot that may be in use.
    int highWaterMark() const { return static_cast<int>(slots_.size()); }
    /// Null for an empty slot, and for one that does not exist.
    Ref<Particle> at(int slot) const;

    /// Puts it in the lowest empty slot.
    void add(Ref<Particle> particle);
    /// Empties a slot, and gives what it held.
    Ref<Particle> take(int slot);
    /// Lowers the mark to the highest slot in use, but not below 1.
    void shrink();
    void clear();

private:
    std::vector<Ref<Particle>> slots_;
    /// No slot before this index is empty, so a frame's births share one scan.
    std::size_t searchStart_ = 0;
};

}  // namespace kw
