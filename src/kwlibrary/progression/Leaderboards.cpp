/*
 * Finds the poster by module path and interface, so progression code needs no include of the game
 * service.
 */
#include "kwlibrary/progression/Leaderboards.h"

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Error.h"

namespace kw {

void offerToLeaderboard(std::string_view board, std::optional<double> score) {
    if (auto* service = require<HighScorePoster>(kGameNetworkModulePath)) {
        guarded([&] { service->postHighScore(board, score); });
    }
}

}  // namespace kw
