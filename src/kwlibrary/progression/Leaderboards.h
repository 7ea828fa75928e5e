#pragma once

#include <optional>
#include <string_view>

namespace kw {

/// How scores reach the game service: the module at `kGameNetworkModulePath` implements this.
class HighScorePoster {
public:
    virtual ~HighScorePoster() = default;
    virtual void postHighScore(std::string_view board, std::optional<double> score) = 0;
};

inline constexpr std::string_view kGameNetworkModulePath = "kwlibrary.KWGameNetwork";

/// Offers a score to the named leaderboard, loading the game service if there is one. An error
/// there is reported and goes no further, so that the caller still stores the score.
void offerToLeaderboard(std::string_view board, std::optional<double> score);

}  // namespace kw
