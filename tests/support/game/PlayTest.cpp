/*
 * Plays levels through touches on the host. Opening a level selects it in the packs manager,
 * empties the stack and pushes the play screen, and moves then become drags between the feet of
 * the board's columns. Dragging alone lets no gliding time pass, while playMove and solveLevel
 * wait afterwards.
 */
#include "support/game/PlayTest.h"

#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "platform/base/Json.h"
#include "support/platform/Resources.h"

namespace kw::test {

namespace {

/// Units in from the corner of the screen.
constexpr double kPauseButtonInset = 16;

}  // namespace

PlayTest::PlayTest() {
    useOwnResources(host);
}

void PlayTest::openLevel(int pack, int level, const game::ContentGameParams& params) {
    game::PacksManager().setPack(pack);
    game::PacksManager().getPack().value().setLevel(level);
    // Popping everything first leaves the new play screen as the only content pushed on the stack.
    stack().popAllContents();
    stack().pushContentAndStart(game::gameContentModuleFile, params);
    settle();
}

void PlayTest::openLevel(const game::Level& level, const game::ContentGameParams& params) {
    // The level goes through its JSON form, so the game loads it by the same path as a stored one.
    replaceResource(host, "Packs/Pack01/Level_01.json", json::encode(game::encodeLevel(level)));
    openLevel(1, 1, params);
}

game::ContentGame& PlayTest::playScreen() const {
    auto* screen = content<game::ContentGame>();
    check(screen != nullptr, "No level is open");
    return *screen;
}

Vec2 PlayTest::pole(int index) const {
    return board().column(index).foot();
}

void PlayTest::dragMove(game::Move move) {
    host.drag(pole(move.origin), pole(move.destination));
}

void PlayTest::playMove(game::Move move) {
    dragMove(move);
    host.advance(kGlideTime);
}

void PlayTest::dragSolution() {
    const std::vector<game::Move> solution = playScreen().level().solution;
    // Solutions are stored last move first: a list of c, b, a is dragged as a, b, c.
    for (auto move = solution.rbegin(); move != solution.rend(); ++move) {
        dragMove(*move);
    }
}

void PlayTest::solveLevel() {
    dragSolution();
    settle();
}

void PlayTest::tapPauseButton() {
    // The inset counts from the screen's real corner, so a left edge at -20 puts the tap at x =
    // -4.
    host.tap({screenLeft() + kPauseButtonInset, screenTop() + kPauseButtonInset});
}

}  // namespace kw::test
