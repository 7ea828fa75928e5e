#pragma once

#include <string>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/progression/Leaderboards.h"
#include "platform/base/Format.h"
#include "platform/base/Value.h"

namespace kw::test {

/// Takes the place of the game service once it is defined, and notes each score as "board|12".
class RecordingLeaderboards : public Service<RecordingLeaderboards>, public HighScorePoster {
public:
    static constexpr std::string_view kModulePath = kGameNetworkModulePath;

    std::vector<std::string> posts;

    void postHighScore(std::string_view board, std::optional<double> score) override {
        posts.push_back(concat(board, "|", Value(score).toString()));
    }
};

}  // namespace kw::test
