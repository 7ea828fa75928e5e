/*
 * Packs the piles of a deal into three words and steps from one packed position to the next
 * without rebuilding the piles. The constructor puts its questions to the rules and fills the
 * tables; packing and searching then work on those tables and on bit sets alone. A disc's index is
 * both its bit in a set and its place in the words, while the floor has a bit but no place of its
 * own.
 */
#include "game/Generator/Position.h"

#include <algorithm>
#include <bit>

#include "game/Rules/GameHelper.h"
#include "platform/base/Error.h"

namespace kw::game {
namespace {

constexpr int kCaseBits = 3;
// This gives 21, so the top bit of a word stays unused.
constexpr int kDiscsPerWord = 64 / kCaseBits;
constexpr std::uint64_t kCaseMask = (1 << kCaseBits) - 1;

// The cases of a disc. From 2 to 7 it lies on the disc of its suit that has that number.
constexpr int kOnFloor = 0;
constexpr int kAsDealt = 1;

constexpr std::uint64_t bit(int index) {
    return std::uint64_t{1} << index;
}

int indexOf(Disc disc) {
    return (disc.suit - 1) * kMaxNumbers + disc.number - 1;
}

}  // namespace

PositionSpace::PositionSpace(const Deal& deal)
    : poleCount_(static_cast<int>(deal.configuration.size())) {
    for (auto& cases : supports_) {
        cases.fill(kFloor);
    }
    std::vector<Disc> discs;
    for (const Pile& pile : deal.configuration) {
        int below = kFloor;
        for (const Disc disc : pile) {
            // Validity is tested first, so that an invalid disc's index is never used as a shift.
            check(isValid(disc) && !(discs_ & bit(indexOf(disc))),
                  "The discs of a deal must be valid and all different");
            discs.push_back(disc);
            discs_ |= bit(indexOf(disc));
            supports_[indexOf(disc)][kAsDealt] = below;
            below = indexOf(disc);
        }
    }
    // This needs a second pass, because a disc is compared with all the discs in play, those of
    // later piles included.
    for (const Disc disc : discs) {
        learnRules(disc, discs, deal.numberCount());
    }
}

void PositionSpace::learnRules(Disc disc, const std::vector<Disc>& discs, int numberCount) {
    const int index = indexOf(disc);
    allowed_[index] = bit(kFloor);
    if (GameHelper::isCardGroupFinished({disc}, numberCount)) home_[index] = bit(kFloor);
    for (const Disc lower : discs) {
        const GameHelper::Drop drop = GameHelper::isCardOrderAllowed(disc, lower);
        if (drop.best) home_[index] |= bit(indexOf(lower));
        if (drop.allowed) {
            allowed_[index] |= bit(indexOf(lower));
            // The case is the lower disc's number, which is what `place` works out again from the
            // index.
            supports_[index][lower.number] = indexOf(lower);
        }
    }
}

std::optional<Position> PositionSpace::pack(const std::vector<Pile>& piles) const {
    // Discs that are not in play keep their zero bits, so comparing whole words compares just the
    // discs of the deal.
    Position position;
    DiscSet unplaced = discs_;
    for (const Pile& pile : piles) {
        int below = kFloor;
        for (const Disc disc : pile) {
            const int index = indexOf(disc);
            // A disc is struck off once it is placed, so this refuses a duplicate as well as a
            // disc that the deal lacks.
            if (!isValid(disc) || !(unplaced & bit(index))) return std::nullopt;
            if (!place(position, index, below)) return std::nullopt;
            unplaced &= ~bit(index);
            below = index;
        }
    }
    if (unplaced != 0 || std::ssize(piles) != poleCount_) return std::nullopt;
    return position;
}

void PositionSpace::findSuccessors(const Position& position,
                                   std::vector<Successor>& successors) const {
    DiscSet covered = 0;
    for (DiscSet rest = discs_; rest != 0; rest &= rest - 1) {
        covered |= bit(support(position, std::countr_zero(rest)));
    }
    const DiscSet tops = discs_ & ~covered;
    // A pole with discs has exactly one top, so fewer tops than poles means an empty pole: five
    // tops on six poles open the floor. It is one target, however many poles are empty.
    const DiscSet open = std::popcount(tops) < poleCount_ ? tops | bit(kFloor) : tops;

    successors.clear();
    for (DiscSet rest = tops; rest != 0; rest &= rest - 1) {
        // Down the top ordered run to its deepest disc.
        int disc = std::countr_zero(rest);
        int below = support(position, disc);
        while (below != kFloor && (home_[disc] & bit(below))) {
            disc = below;
            below = support(position, disc);
        }
        if (home_[disc] & bit(below)) continue;  // The pile is finished.

        // Leaving out the present support drops steps that change nothing, such as from the floor
        // to another empty pole.
        for (DiscSet targets = allowed_[disc] & open & ~bit(below); targets != 0;
             targets &= targets - 1) {
            const int target = std::countr_zero(targets);
            Successor& next = successors.emplace_back();
            // Changing the one disc moves the whole run, since the discs above it still lie on the
            // same discs as before.
            next.position = position;
            place(next.position, disc, target);
            next.step = {static_cast<std::uint8_t>(disc), static_cast<std::uint8_t>(target)};
            next.lowersEntropy = (home_[disc] & bit(target)) != 0;
        }
    }
}

Move PositionSpace::toMove(SearchStep step, const std::vector<Pile>& piles) {
    const auto poleOf = [&](int index) {
        const auto pole = std::find_if(piles.begin(), piles.end(), [&](const Pile& pile) {
            if (index == kFloor) return pile.empty();
            return std::any_of(pile.begin(), pile.end(),
                               [&](Disc disc) { return indexOf(disc) == index; });
        });
        // Poles are counted from 1 in a `Move`.
        return static_cast<int>(pole - piles.begin()) + 1;
    };
    return {.origin = poleOf(step.disc), .destination = poleOf(step.target)};
}

int PositionSpace::support(const Position& position, int disc) const {
    // Index 22, for instance, means word 1 and a shift of 1 * 3 = 3.
    const int shift = disc % kDiscsPerWord * kCaseBits;
    return supports_[disc][position.words[disc / kDiscsPerWord] >> shift & kCaseMask];
}

bool PositionSpace::place(Position& position, int disc, int support) const {
    // "As dealt" comes last, so that a support which fits two cases always gets the same one.
    std::uint64_t placeCase = kAsDealt;
    if (allowed_[disc] & bit(support)) {
        // The remainder is the number less one, so a support with number 5 leaves 4 and gets case
        // 5.
        placeCase = support == kFloor ? kOnFloor : support % kMaxNumbers + 1;
    } else if (supports_[disc][kAsDealt] != support) {
        return false;
    }
    const int shift = disc % kDiscsPerWord * kCaseBits;
    std::uint64_t& word = position.words[disc / kDiscsPerWord];
    word = (word & ~(kCaseMask << shift)) | placeCase << shift;
    return true;
}

}  // namespace kw::game
