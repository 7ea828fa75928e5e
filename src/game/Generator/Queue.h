#pragma once

#include <optional>
#include <vector>

#include "game/Generator/VisitedStates.h"

namespace kw::game {

/// The states that wait to be expanded: the smallest heuristic first, and among equals the fewest
/// movements. Both are small whole numbers, so there is a bucket for each pair and nothing to sort.
class Queue {
public:
    struct Entry {
        StateId state = 0;
        int heuristic = 0;
        int movements = 0;
    };

    void enqueue(Entry entry);
    /// Removes and gives the first entry; nothing when the queue is empty.
    std::optional<Entry> dequeue();

    std::size_t bytesHeld() const;

private:
    using Bucket = std::vector<StateId>;

    /// By heuristic, then by movements.
    std::vector<std::vector<Bucket>> buckets_;
    /// Every bucket before this one is empty.
    int heuristic_ = 0;
    int movements_ = 0;
};

}  // namespace kw::game
