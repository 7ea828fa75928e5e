/*
 * Slot n lives at index n - 1, and a taken slot stays behind as a null gap until `add` fills it or
 * `shrink` trims it from the end.
 */
#include "kwlibrary/kits/particles/ParticleStore.h"

#include <algorithm>

namespace kw {

Ref<Particle> ParticleStore::at(int slot) const {
    return slot >= 1 && slot <= highWaterMark() ? slots_[slot - 1] : nullptr;
}

void ParticleStore::add(Ref<Particle> particle) {
    while (searchStart_ < slots_.size() && slots_[searchStart_])
        ++searchStart_;
    if (searchStart_ == slots_.size()) slots_.emplace_back();
    slots_[searchStart_] = std::move(particle);
}

Ref<Particle> ParticleStore::take(int slot) {
    if (slot < 1 || slot > highWaterMark()) return nullptr;
    const auto index = static_cast<std::size_t>(slot - 1);
    searchStart_ = std::min(searchStart_, index);
    return std::exchange(slots_[index], nullptr);
}

void ParticleStore::shrink() {
    // A slot popped here was empty, so `searchStart_` cannot lie past the new end.
    while (slots_.size() > 1 && !slots_.back())
        slots_.pop_back();
}

void ParticleStore::clear() {
    slots_.clear();
    searchStart_ = 0;
}

}  // namespace kw
