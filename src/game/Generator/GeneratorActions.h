#pragma once

#include <optional>
#include <string>

#include "game/Generator/GameController.h"
#include "game/Generator/GeneratorFiles.h"
#include "game/Rules/Level.h"
#include "platform/base/Random.h"

// What the buttons of the generator scene do, apart from any display.
namespace kw::game {

/// The solver's limit wherever levels are made.
inline constexpr int kGeneratorMaxMovements = 100;

/// The texts of the scene's boxes, as they were typed.
struct GeneratorForm {
    std::string filename;
    std::string from;
    std::string to;
    std::string suits;
    std::string easy;
    std::string medium;
    std::string hard;
};

/// The deal with a shortest solution; nothing when it has none within the limit, or takes fewer
/// than two moves.
std::optional<Level> makeLevel(const Deal& deal);

/// CREATE: deals once for each number of the series and writes the deals that make a level. It
/// stops at the first file that cannot be written.
GeneratorReport createLevels(const GeneratorForm& form, Random& random = rng());

/// SORT: sorts the series and adds what is taken to the pack and consolidated files. It changes
/// nothing if one of those exists and cannot be read.
GeneratorReport sortLevels(const GeneratorForm& form);

/// Plays a level's stored solution one move at a time.
class SolutionStepper {
public:
    explicit SolutionStepper(Level level)
        : model_(std::move(level.deal)), remaining_(std::move(level.solution)) {}

    GameController& model() { return model_; }
    int stepsLeft() const { return static_cast<int>(remaining_.size()); }

    /// STEP: uses up the next move, which moves nothing if it is illegal. False when none is left.
    bool step();

private:
    GameController model_;
    std::vector<Move> remaining_;
};

/// SOLVE: opens the level file that the form names. Gives nothing when it has failed the report.
std::optional<SolutionStepper> openSolution(const GeneratorForm& form, GeneratorReport& report);

/// Solves the twenty files "Test/Stacks6_Random_01.json" and on, printing the stored and the found
/// length of each. Prints and gives the fraction that differ, an unreadable file counting as one.
double checkStoredSolutions();

}  // namespace kw::game
