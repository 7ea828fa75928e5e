/*
 * Files states under their heuristic and movements, and finds the next one by walking a cursor
 * over the buckets. `dequeue` moves the cursor forward past empty buckets, and `enqueue` pulls it
 * back when needed.
 */
#include "game/Generator/Queue.h"

#include <utility>

namespace kw::game {

void Queue::enqueue(Entry entry) {
    if (entry.heuristic >= std::ssize(buckets_)) buckets_.resize(entry.heuristic + 1);
    std::vector<Bucket>& row = buckets_[entry.heuristic];
    if (entry.movements >= std::ssize(row)) row.resize(entry.movements + 1);
    row[entry.movements].push_back(entry.state);

    // With the cursor at (4, 7), an entry at (3, 9) pulls it back, while one at (4, 8) does not.
    // Otherwise `dequeue` would pass the earlier entry over.
    if (std::pair(entry.heuristic, entry.movements) < std::pair(heuristic_, movements_)) {
        heuristic_ = entry.heuristic;
        movements_ = entry.movements;
    }
}

std::optional<Queue::Entry> Queue::dequeue() {
    for (; heuristic_ < std::ssize(buckets_); ++heuristic_, movements_ = 0) {
        std::vector<Bucket>& row = buckets_[heuristic_];
        for (; movements_ < std::ssize(row); ++movements_) {
            Bucket& bucket = row[movements_];
            if (bucket.empty()) continue;
            // States with the same pair come out last in, first out.
            const StateId state = bucket.back();
            bucket.pop_back();
            return Entry{.state = state, .heuristic = heuristic_, .movements = movements_};
        }
    }
    return std::nullopt;
}

std::size_t Queue::bytesHeld() const {
    std::size_t bytes = buckets_.capacity() * sizeof(std::vector<Bucket>);
    for (const std::vector<Bucket>& row : buckets_) {
        bytes += row.capacity() * sizeof(Bucket);
        for (const Bucket& bucket : row) {
            bytes += bucket.capacity() * sizeof(StateId);
        }
    }
    return bytes;
}

}  // namespace kw::game
