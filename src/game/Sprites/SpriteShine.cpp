#include "game/Sprites/SpriteShine.h"

#include "game/Sprites/PresetAtlases.h"

namespace kw::game::SpriteShine {

Ref<Sprite> newShine() {
    constexpr double kTime = 300;
    const auto [sheet, info] = sparklesAtlas();
    const auto frames = frameIndexesFromImageSheetByName(
        *info, {"brilho_01", "brilho_02", "brilho_03", "brilho_03"});
    return newSprite(sheet,
                     {{.name = ShineAnimation, .frames = frames, .time = kTime, .loopCount = 1}});
}

}  // namespace kw::game::SpriteShine
