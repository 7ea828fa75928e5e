#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Rules/Deal.h"

namespace kw::game {

/// A position as the search stores it: for each disc, what it lies on. Poles do not come into it,
/// so the same piles in another order are the same position.
///
/// A disc can only lie on the floor, on a larger disc of its suit, or still on the disc that it was
/// dealt on. That is eight cases at most: three bits a disc, however tall the piles grow.
struct Position {
    std::array<std::uint64_t, 3> words{};

    friend bool operator==(const Position&, const Position&) = default;
};

/// A move without poles: the run that stands on `disc` goes onto `target`.
struct SearchStep {
    std::uint8_t disc = 0;
    std::uint8_t target = 0;
};

/// The positions that one deal can reach, and the steps between them. The rules are asked once,
/// about every pair of discs, and their answers kept as bit sets.
class PositionSpace {
public:
    struct Successor {
        Position position;
        SearchStep step;
        /// A step lowers the entropy by one or leaves it; none can raise it.
        bool lowersEntropy = false;
    };

    /// Throws unless the deal's discs are valid and all different.
    explicit PositionSpace(const Deal& deal);

    /// Absent for piles that no play from the deal could build.
    std::optional<Position> pack(const std::vector<Pile>& piles) const;

    /// Replaces the contents of `successors` by every other position that is one move away.
    void findSuccessors(const Position& position, std::vector<Successor>& successors) const;

    /// The move that makes `step` on these piles, using the leftmost empty pole for the floor.
    static Move toMove(SearchStep step, const std::vector<Pile>& piles);

private:
    /// Discs are numbered from 0, suit by suit, and the floor comes after them.
    static constexpr int kFloor = kMaxSuits * kMaxNumbers;
    static constexpr int kCases = 8;
    using DiscSet = std::uint64_t;

    void learnRules(Disc disc, const std::vector<Disc>& discs, int numberCount);
    /// What lies under `disc`.
    int support(const Position& position, int disc) const;
    /// Gives false, changing nothing, when `disc` can never lie there.
    bool place(Position& position, int disc, int support) const;

    int poleCount_;
    DiscSet discs_ = 0;
    /// For each disc: the support that each of its cases stands for,
    std::array<std::array<std::uint8_t, kCases>, kFloor> supports_{};
    /// the supports on which it may be dropped,
    std::array<DiscSet, kFloor> allowed_{};
    /// and the one on which it belongs, if that is in play.
    std::array<DiscSet, kFloor> home_{};
};

}  // namespace kw::game
