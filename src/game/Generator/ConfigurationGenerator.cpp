/*
 * Deals positions in three ways (solved, fixed or random) and passes levels to and from JSON
 * files. The solved and random deals sort their numbers largest first and take their chance from
 * the Random passed in. Reading checks a file twice, first as JSON and then as a level.
 */
#include "game/Generator/ConfigurationGenerator.h"

#include <algorithm>
#include <numeric>

#include "game/Generator/Deck.h"
#include "game/Generator/GeneratorFiles.h"
#include "platform/base/Format.h"

namespace kw::game::GameConfiguration {
namespace {

std::vector<int> oneTo(int last) {
    // A negative count gives an empty list instead of a huge vector size.
    std::vector<int> numbers(std::max(last, 0));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

std::vector<int> largestFirst(std::vector<int> numbers) {
    std::sort(numbers.rbegin(), numbers.rend());
    return numbers;
}

int usualPoleCount(const Deal& deal) {
    return static_cast<int>(deal.suits.size()) + kSparePoles;
}

}  // namespace

LevelResult readFromFile(std::string_view filename, Directory directory) {
    const JsonFile file = readJsonFile(filename, directory);
    if (!file.table.isTable()) return {.error = file.error};
    LevelResult result = parseLevel(file.table);
    if (!result.level) result.error = format("'%s': %s", filename, result.error);
    return result;
}

std::optional<std::string> writeToFile(const Level& level, std::string_view filename) {
    return writeJsonFile(filename, encodeLevel(level));
}

DealParams firstDiscs(int suitCount, int numberCount) {
    return {.suits = oneTo(suitCount), .numbers = oneTo(numberCount)};
}

Deal newComplete(CompleteParams params, Random& random) {
    Deal deal{.suits = std::move(params.suits), .numbers = largestFirst(std::move(params.numbers))};
    random.shuffle(deal.suits);
    for (const int suit : deal.suits) {
        deal.configuration.push_back(Deck({.suits = {suit}, .numbers = deal.numbers}).cards());
    }
    // With 3 suits and no column count this makes 5 poles, 2 of them empty; a count of 2 would cut
    // off the last suit in the shuffled order.
    deal.configuration.resize(std::max(params.columns.value_or(usualPoleCount(deal)), 0));
    // The second shuffle spreads the empty poles, which resize put at the end.
    random.shuffle(deal.configuration);
    return deal;
}

Deal newTest(DealParams params) {
    const std::vector<int> piles[] = {
        {45, 51, 61, 62, 27, 24}, {47, 46, 44, 63, 11, 64}, {36, 35, 34, 42, 15},
        {23, 22, 33, 32, 31},     {41, 66, 65, 21, 25},     {16, 13, 12, 26, 14},
        {37, 57, 56, 55, 54},     {52, 67, 53, 17, 43},
    };
    Deal deal{.suits = std::move(params.suits), .numbers = std::move(params.numbers)};
    for (const std::vector<int>& codes : piles) {
        Pile& pile = deal.configuration.emplace_back(codes.size());
        std::transform(codes.begin(), codes.end(), pile.begin(), decodeDisc);
    }
    return deal;
}

Deal newRandom(DealParams params, Random& random) {
    Deal deal{.suits = std::move(params.suits), .numbers = largestFirst(std::move(params.numbers))};
    Deck deck({.suits = deal.suits, .numbers = deal.numbers});
    deck.shuffle(random);
    // Six suits of seven numbers give 42 discs on 8 poles: the first two get 6 and the others 5.
    // The cap by deck size leaves no pole without a disc; an empty deck makes no poles, and the
    // loop with its remainder by the pole count does not run.
    deal.configuration.resize(std::min(usualPoleCount(deal), deck.size()));
    for (int dealt = 0; dealt < deck.size(); ++dealt) {
        deal.configuration[dealt % deal.configuration.size()].push_back(*deck.drawCard());
    }
    return deal;
}

}  // namespace kw::game::GameConfiguration
