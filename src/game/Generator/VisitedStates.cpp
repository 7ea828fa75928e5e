/*
 * Stores states in blocks by id and finds them by position through a separate hash table of ids.
 * `insert()` and `contains()` share `findSlot()`, whose answer is either the position's slot or
 * the vacancy that ends its probe. Nothing is ever removed singly, so a probe may stop at the
 * first vacancy.
 */
#include "game/Generator/VisitedStates.h"

namespace kw::game {
namespace {

// Must be a power of two: `size - 1` serves as the bit mask for slot indexes.
constexpr std::size_t kInitialSlots = 1024;

std::uint32_t hashOf(const Position& position) {
    constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
    std::uint64_t hash = 0;
    for (const std::uint64_t word : position.words) {
        hash = (hash ^ word) * kGoldenRatio;
        hash ^= hash >> 32;  // A product's low bits know nothing of its factors' high ones.
    }
    return static_cast<std::uint32_t>(hash * kGoldenRatio >> 32);
}

}  // namespace

VisitedStates::VisitedStates() : slots_(kInitialSlots) {}

std::optional<StateId> VisitedStates::insert(const SearchState& state) {
    const std::uint32_t hash = hashOf(state.position);
    Slot& slot = slots_[findSlot(state.position, hash)];
    if (slot.id != kVacant) return std::nullopt;

    const StateId id = size_++;
    // Filled before `growTable()`, which replaces the table and would leave `slot` dangling.
    slot = {.hash = hash, .id = id};
    // Ids 0, 512, 1024 and so on open a block. With its room reserved a block never reallocates,
    // so references to stored states survive later insertions.
    if (id % kBlockSize == 0) blocks_.emplace_back().reserve(kBlockSize);
    blocks_.back().push_back(state);
    // With 1024 slots the 513th state doubles the table. The vacancies this leaves are what ends
    // the loop in `findSlot()`.
    if (size() * 2 > slots_.size()) growTable();
    return id;
}

bool VisitedStates::contains(const Position& position) const {
    return slots_[findSlot(position, hashOf(position))].id != kVacant;
}

std::size_t VisitedStates::bytesHeld() const {
    return blocks_.size() * kBlockSize * sizeof(SearchState) +
           blocks_.capacity() * sizeof(decltype(blocks_)::value_type) +
           slots_.capacity() * sizeof(Slot);
}

std::size_t VisitedStates::findSlot(const Position& position, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
        const Slot slot = slots_[index];
        if (slot.id == kVacant) return index;
        if (slot.hash == hash && (*this)[slot.id].position == position) return index;
    }
}

void VisitedStates::growTable() {
    std::vector<Slot> grown(slots_.size() * 2);
    const std::size_t mask = grown.size() - 1;
    for (const Slot slot : slots_) {
        if (slot.id == kVacant) continue;
        std::size_t index = slot.hash & mask;
        // Stored positions all differ, so a vacancy is all that has to be found.
        while (grown[index].id != kVacant) {
            index = (index + 1) & mask;
        }
        grown[index] = slot;
    }
    slots_ = std::move(grown);
}

}  // namespace kw::game
