/*
 * Turns piles into scene nodes: each disc becomes a square with its number, coloured by suit, and
 * the piles become columns from left to right. The nodes are a snapshot, so a later change to the
 * piles needs a new grid.
 */
#include "game/Generator/DebugGrid.h"

#include "platform/base/Format.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"

namespace kw::game {
namespace {

constexpr double kBlockSize = 20;
/// From one block to the next, across and up.
constexpr double kBlockStep = 25;
constexpr double kNumberFontSize = 20;

constexpr Color kSuitColors[kMaxSuits] = {Color::bytes(200, 0, 0),    Color::bytes(0, 200, 0),
                                          Color::bytes(0, 0, 200),    Color::bytes(200, 200, 0),
                                          Color::bytes(0, 200, 200),  Color::bytes(200, 0, 200),
                                          Color::bytes(180, 20, 100), Color::bytes(30, 180, 220)};

/// Its origin is its top-left corner.
Ref<Group> newBlock(Disc disc) {
    // The check must come before the colour lookup, which uses suit - 1 as an index.
    check(isValid(disc), "There is no such disc");
    constexpr double kMiddle = kBlockSize / 2;
    auto block = make<Group>();
    block->add<Rect>({.x = kMiddle,
                      .y = kMiddle,
                      .width = kBlockSize,
                      .height = kBlockSize,
                      .fill = kSuitColors[disc.suit - 1]});
    block->add<Text>({.text = concat(disc.number),
                      .x = kMiddle,
                      .y = kMiddle,
                      .fontSize = kNumberFontSize,
                      .color = Color::gray(0)});
    return block;
}

}  // namespace

Ref<Group> newDebugGrid(const std::vector<Pile>& piles) {
    auto grid = make<Group>();
    double x = 0;
    for (const Pile& pile : piles) {
        double y = 0;
        for (const Disc disc : pile) {
            // Y falls before each block is placed, so a pile's first disc sits at -25 and the next
            // at -50.
            y -= kBlockStep;
            grid->insert(newBlock(disc))->setPosition(x, y);
        }
        // An empty pile still takes up its column, which keeps the third pile at x = 50.
        x += kBlockStep;
    }
    return grid;
}

}  // namespace kw::game
