#pragma once

#include <any>
#include <string>
#include <vector>

#include "game/Constants.h"
#include "kwlibrary/core/KWNotification.h"
#include "support/game/Discs.h"
#include "support/game/PlayTest.h"

namespace kw::test {

/// The running game with empty contents in place of the screens around the play screen.
class PlayAloneTest : public PlayTest {
protected:
    PlayAloneTest() {
        using namespace game;
        for (const std::string_view path :
             {homeContentModuleFile, packSelectionContentModuleFile,
              levelSelectionContentModuleFile, pauseContentModuleFile, gameOverContentModuleFile,
              offerContentModuleFile, shopContentModuleFile}) {
            define([this, path] { defineStandIn(path); });
        }
        launchAsReturningPlayer();
        opened.clear();
    }

    /// Piles of disc codes, bottom first, and the solution in the order in which it is played.
    static game::Level levelOf(const std::vector<std::vector<int>>& piles,
                               const std::vector<game::Move>& moves = {}) {
        return {.deal = game::dealOf(piles),
                .minimumMovements = static_cast<int>(moves.size()),
                .solution = {moves.rbegin(), moves.rend()}};
    }
    static std::vector<game::Pile> pilesOf(const std::vector<std::vector<int>>& piles) {
        return game::dealOf(piles).configuration;
    }

    static void post(std::string_view name) { KWNotification::shared().notify(name); }
    /// Does as the pause and level-complete screens do: the top content leaves, and then posts.
    void leaveTopWith(std::string_view request) {
        top().finish([request] { post(request); });
        settle();
    }

    /// The paths of the screens opened so far, and what the last was given.
    std::vector<std::string> opened;
    std::any openedWith;

private:
    void defineStandIn(std::string_view path) {
        modules().define(path, [this, path] {
            return make<ContentModule>([this, path](KWContentStack& stack, const std::any& params) {
                opened.emplace_back(path);
                openedWith = params;
                return make<Content>(stack);
            });
        });
    }
};

}  // namespace kw::test
