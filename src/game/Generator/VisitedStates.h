#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/Generator/Position.h"

namespace kw::game {

/// Names a state of a search by the order of its arrival, from 0.
using StateId = std::uint32_t;

/// A position, and the move by which the search first reached it.
struct SearchState {
    Position position;
    StateId father = 0;
    SearchStep step;
};

/// Every state that a search has accepted, at most one for each position.
class VisitedStates {
public:
    VisitedStates();

    /// Gives nothing, and stores nothing, when the state's position is already there.
    std::optional<StateId> insert(const SearchState& state);
    bool contains(const Position& position) const;

    const SearchState& operator[](StateId id) const {
        return blocks_[id / kBlockSize][id % kBlockSize];
    }
    std::size_t size() const { return size_; }
    std::size_t bytesHeld() const;

private:
    static constexpr StateId kBlockSize = 512;
    static constexpr StateId kVacant = ~StateId{0};

    /// The hash spares a probe most visits to the states, and growing the table all of them.
    struct Slot {
        std::uint32_t hash = 0;
        StateId id = kVacant;
    };

    /// The slot that holds `position`, or the vacant one where it would go.
    std::size_t findSlot(const Position& position, std::uint32_t hash) const;
    void growTable();

    /// Blocks, since one array would be copied as it grew and stand up to half empty.
    std::vector<std::vector<SearchState>> blocks_;
    /// Open addressing with linear probing; a power of two in size, and at most half full.
    std::vector<Slot> slots_;
    StateId size_ = 0;
};

}  // namespace kw::game
