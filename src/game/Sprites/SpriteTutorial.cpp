#include "game/Sprites/SpriteTutorial.h"

#include "game/Sprites/PresetAtlases.h"
#include "platform/base/Format.h"

namespace kw::game::SpriteTutorial {

namespace {

constexpr int kFirstPage = 2;
constexpr int kLastPage = 5;
constexpr double kLoopTime = 1000;
/// The last picture is held, to give the eye a rest before the loop starts over.
constexpr int kPictures[] = {1, 2, 3, 4, 4, 4, 4};

}  // namespace

Ref<Sprite> newSpriteTutorial(int pageNumber) {
    if (pageNumber < kFirstPage || pageNumber > kLastPage) return nullptr;
    std::vector<std::string> names;
    for (const int picture : kPictures) {
        names.push_back(format("tutorial%02d_%d", pageNumber, picture));
    }
    const auto [sheet, info] = tutorialPagesAtlas();
    return newSprite(sheet, {{.name = TutorialAnimationLoop,
                              .frames = frameIndexesFromImageSheetByName(*info, names),
                              .time = kLoopTime}});
}

}  // namespace kw::game::SpriteTutorial
