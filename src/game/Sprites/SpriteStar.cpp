#include "game/Sprites/SpriteStar.h"

#include "game/Sprites/PresetAtlases.h"

namespace kw::game::SpriteStar {

Ref<Sprite> newStar() {
    constexpr double kTurnTime = 1000;
    const auto [sheet, info] = sparklesAtlas();
    const auto idle = frameIndexesFromImageSheetByName(*info, {"star_01"});
    const auto turn = frameIndexesFromImageSheetByName(
        *info, {"star_01", "star_01", "star_02", "star_03", "star_06", "star_04", "star_05",
                "star_01", "star_01"});
    return newSprite(sheet, {{.name = StarAnimationIdle, .frames = idle, .time = 0, .loopCount = 1},
                             {.name = StarAnimationRotate, .frames = turn, .time = kTurnTime}});
}

}  // namespace kw::game::SpriteStar
