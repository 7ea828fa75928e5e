#include "game/Sprites/SpriteLibrarian.h"

#include "game/Sprites/PresetAtlases.h"

namespace kw::game::SpriteLibrarian {

namespace {

constexpr int kLastPicture = 3;
constexpr double kPassTime = 200;
constexpr int kMouthMovements = 5;

}  // namespace

Ref<Sprite> newMouth() {
    const auto [sheet, info] = librarianAtlas();
    return newSprite(
        sheet, {{.name = MouthAnimation,
                 .frames = frameIndexesFromImageSheetByFormat(*info, "mouth_%d", 0, kLastPicture),
                 .time = kPassTime,
                 .loopCount = kMouthMovements,
                 .loopDirection = LoopDirection::Bounce}});
}

Ref<Sprite> newEye() {
    const auto [sheet, info] = librarianAtlas();
    const auto closing = frameIndexesFromImageSheetByFormat(*info, "eyes_%d", 0, kLastPicture);
    const auto open = frameIndexesFromImageSheetByName(*info, {"eyes_0"});
    return newSprite(sheet,
                     {{.name = EyeOpen, .frames = open, .loopCount = 1},
                      {.name = EyeClosed, .frames = closing, .time = kPassTime, .loopCount = 1}});
}

}  // namespace kw::game::SpriteLibrarian
