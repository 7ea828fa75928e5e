#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Rules/Level.h"
#include "platform/base/Random.h"
#include "platform/storage/Files.h"

/// Makes deals, and reads and writes the generator's level files.
namespace kw::game::GameConfiguration {

inline constexpr std::string_view kDefaultFilename = "pack1_game1.json";
/// A deal has this many more poles than suits.
inline constexpr int kSparePoles = 2;

/// Reads and checks a level file; the error names the file.
LevelResult readFromFile(std::string_view filename = kDefaultFilename,
                         Directory directory = Directory::Documents);

/// Writes a level file into the documents directory. Gives a message when that fails.
[[nodiscard]] std::optional<std::string> writeToFile(const Level& level,
                                                     std::string_view filename = kDefaultFilename);

/// The discs to deal: one of each suit and number.
struct DealParams {
    std::vector<int> suits;
    std::vector<int> numbers;
};

/// Suits 1 to `suitCount` and numbers 1 to `numberCount`.
DealParams firstDiscs(int suitCount, int numberCount = kMaxNumbers);

struct CompleteParams {
    std::vector<int> suits;
    std::vector<int> numbers;
    /// The number of poles; by default the suits and the spare ones. Suits without a pole are left
    /// out.
    std::optional<int> columns;
};

/// The solved deal: each suit whole on a random pole. Its suits come shuffled, and its numbers
/// largest first.
Deal newComplete(CompleteParams params, Random& random = rng());

/// A fixed position of six suits of seven numbers, with the suits and numbers given.
Deal newTest(DealParams params);

/// A shuffled deck dealt round the poles from the left. Its numbers come largest first.
Deal newRandom(DealParams params, Random& random = rng());

}  // namespace kw::game::GameConfiguration
