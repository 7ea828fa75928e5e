#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/game/PlayTest.h"
#include "support/kwlibrary/ScriptedAds.h"
#include "support/platform/LoopbackServer.h"

namespace kw::test {

inline constexpr const char* kSettingsFile = "KWSettingsFile.json";
inline constexpr const char* kCreditsFile = "KWCreditsFile.json";

/// Texts by file name or by address.
using Documents = std::map<std::string, std::string>;

/// Added to the seed of every test here. To hunt beyond the seeds that always run, set
/// TOVALO_SEED to any number; a failure names the value that repeats it.
std::uint64_t seedOffset();

/// Everything that a publisher's server offers the game, by path.
Documents remoteDocuments();

/// What a player has won. Both are by level, such as "2 - 14", and hold only solved ones.
struct Results {
    std::map<std::string, int> stars;
    std::map<std::string, int> fewestMoves;

    static Results now();
    friend bool operator==(const Results&, const Results&) = default;
};

std::ostream& operator<<(std::ostream& stream, const Results& results);

/// The whole game, used only as a player can use it, from whatever state it is in.
class EnduranceTest : public PlayTest {
protected:
    /// From the next launch on, the game has a server and an advertising network behind it.
    void addPublisher();
    /// Launches, and waits for the publisher's answers and the home screen's entrance.
    void launchAndSettle();

    /// The contents on the stack from the bottom, such as "Game Pause Tutorial".
    std::string layout() const;
    static double solutions();

    /// Takes one step towards the solution by touch: its next move, or else an undo.
    void playTowardsSolution();
    /// Solves the open level from any position, letting each move land before the next, and
    /// settles on the level-complete screen.
    void finishLevel();
    /// Presses the first button of every alert, until none is left.
    void dismissAlerts();
    /// Backs out of everything. Tells whether that led to the home screen.
    bool goHome();
    /// From the home screen to a level of the first pack. Tells whether the level opened.
    bool goToLevel(int level);

    // The player's files, behind the game's back.
    Documents savedFiles() const;
    void restoreSavedFiles(const Documents& documents) const;

    std::optional<LoopbackServer> server;
    Ref<ScriptedAdPlugin> adNetwork;
};

}  // namespace kw::test
