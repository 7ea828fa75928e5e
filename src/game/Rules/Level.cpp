/*
 * Turns the decoded object of a level file into a Level and back. parseLevel calls readLevel,
 * whose readers take one field after another and throw Invalid at the first fault; parseLevel
 * makes that into the error text. The deal is read before the solution, because moves are checked
 * against its number of poles. encodeLevel writes the same five fields but checks only the height
 * of the piles.
 */
#include "game/Rules/Level.h"

#include <algorithm>
#include <set>

#include "game/Rules/GameHelper.h"
#include "platform/base/Error.h"
#include "platform/base/Format.h"

namespace kw::game {
namespace {

/// Carries the first fault found out to `parseLevel`.
struct Invalid {
    std::string reason;
};

// Never returns, so callers may use an optional right after the test that refuses an empty one.
[[noreturn]] void refuse(std::string_view pattern, const auto&... arguments) {
    throw Invalid{format(pattern, arguments...)};
}

std::vector<Value> readList(const Value& record, std::string_view key) {
    const Value list = record[key];
    // Comparing the two counts refuses a table with entries beyond those that its length covers.
    if (!list.isTable() || std::ssize(list.entries()) != list.length()) {
        refuse("\"%s\" is not a list", key);
    }
    return list.items();
}

std::optional<int> integerFromOneTo(int largest, const Value& value) {
    const auto integer = value.integer();
    return integer && *integer >= 1 && *integer <= largest ? integer : std::nullopt;
}

std::vector<int> readDistinctIntegers(const Value& record, std::string_view key, int largest) {
    std::vector<int> integers;
    for (const Value& item : readList(record, key)) {
        const auto integer = integerFromOneTo(largest, item);
        if (!integer || std::count(integers.begin(), integers.end(), *integer) > 0) {
            refuse("\"%s\" must hold different whole numbers from 1 to %d", key, largest);
        }
        integers.push_back(*integer);
    }
    return integers;
}

std::vector<Pile> readPiles(const Value& record) {
    std::vector<Pile> piles;
    for (const Value& item : readList(record, "configuration")) {
        const auto code = item.number();
        auto pile = code ? decodeColumn(*code) : std::nullopt;
        if (!pile) {
            // The pile has not been added yet, so size() + 1 is the number of this pole, counted
            // from 1.
            refuse("pole %d is not a code of at most %d valid discs", piles.size() + 1,
                   kMaxCodedDiscs);
        }
        piles.push_back(std::move(*pile));
    }
    return piles;
}

void requireEachDiscOnce(const Deal& deal) {
    // Begins as every suit paired with every number, six discs for two suits and three numbers,
    // and loses each disc that is found.
    std::set<Disc> missing;
    for (const int suit : deal.suits) {
        for (const int number : deal.numbers) {
            missing.insert({suit, number});
        }
    }
    // Copied before the loop starts erasing. It tells a disc that was never in play from one that
    // has already been met.
    const std::set<Disc> inPlay = missing;
    for (const Pile& pile : deal.configuration) {
        for (const Disc disc : pile) {
            if (!inPlay.contains(disc)) refuse("disc %d is not in play", encodeDisc(disc));
            if (missing.erase(disc) == 0) refuse("disc %d is there twice", encodeDisc(disc));
        }
    }
    // The set is ordered by suit and then number, so the lowest missing disc is the one named.
    if (!missing.empty()) refuse("disc %d is missing", encodeDisc(*missing.begin()));
}

Deal readDeal(const Value& record) {
    Deal deal;
    deal.suits = readDistinctIntegers(record, "suits", kMaxSuits);
    // Taking the list's own length as the limit forces the numbers to be 1 to N: of three entries,
    // 1, 2, 4 is refused because 4 is above 3. A list longer than kMaxNumbers fails as well, since
    // an eighth entry cannot differ from seven others within 1 to 7.
    const int largestNumber = std::min(record["numbers"].length(), kMaxNumbers);
    deal.numbers = readDistinctIntegers(record, "numbers", largestNumber);
    deal.configuration = readPiles(record);
    requireEachDiscOnce(deal);
    // Also refuses an empty list of suits or numbers: no disc is then in play, so the poles can
    // only be empty, which counts as finished.
    if (GameHelper::isGameFinished(deal.configuration, deal.numberCount())) {
        refuse("the deal is already solved");
    }
    return deal;
}

std::vector<Move> readSolution(const Value& record, int poleCount) {
    std::vector<Move> solution;
    for (const Value& item : readList(record, "solution")) {
        const auto origin = integerFromOneTo(poleCount, item["origin"]);
        const auto destination = integerFromOneTo(poleCount, item["destination"]);
        if (!origin || !destination) {
            refuse("entry %d of \"solution\" must name two poles from 1 to %d", solution.size() + 1,
                   poleCount);
        }
        solution.push_back({*origin, *destination});
    }
    return solution;
}

Level readLevel(const Value& record) {
    if (!record.isTable()) refuse("it is not a JSON object");
    Level level{.deal = readDeal(record)};
    // -1 stands in when there is no integer, so that one test refuses both that and a negative
    // count; 0 passes.
    level.minimumMovements = record["minimumMovements"].integer().value_or(-1);
    if (level.minimumMovements < 0) refuse("\"minimumMovements\" is not a number of moves");
    level.solution = readSolution(record, static_cast<int>(level.deal.configuration.size()));
    return level;
}

}  // namespace

LevelResult parseLevel(const Value& record) {
    // Catches Invalid alone; any other exception goes on to the caller.
    try {
        return {.level = readLevel(record)};
    } catch (const Invalid& invalid) {
        return {.error = concat("Not a valid level: ", invalid.reason, ".")};
    }
}

Value encodeLevel(const Level& level) {
    const Deal& deal = level.deal;
    const Value configuration = Value::list();
    for (const Pile& pile : deal.configuration) {
        // Eight valid discs reach at most 8787878787878787, below 2^53 (about 9.007 * 10^15), up
        // to which a double holds every whole number. A ninth disc would pass that limit, so the
        // height is checked before encoding.
        check(std::ssize(pile) <= kMaxCodedDiscs, "A pole is too tall for a level file");
        configuration.append(encodeColumn(pile));
    }
    const Value solution = Value::list();
    // The moves keep their stored order, last move first, which is how readSolution takes them in
    // again.
    for (const Move move : level.solution) {
        solution.append(
            Value::record({{"origin", move.origin}, {"destination", move.destination}}));
    }
    const auto listOf = [](const std::vector<int>& integers) {
        return Value::list(std::vector<Value>(integers.begin(), integers.end()));
    };
    return Value::record({{"suits", listOf(deal.suits)},
                          {"numbers", listOf(deal.numbers)},
                          {"configuration", configuration},
                          {"minimumMovements", level.minimumMovements},
                          {"solution", solution}});
}

}  // namespace kw::game
