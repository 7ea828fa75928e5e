/*
 * Supplies the play screen's goal style and its pictures. Frames of the play atlas go through one
 * shared service that holds the opened sheet, while the background comes from the tiles sheet and
 * does not touch that service.
 */
#include "game/Screens/ContentGame/ContentGameStylesheet.h"

#include "game/Constants.h"
#include "game/GeneralStylesheet.h"
#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/ui/KWStyle.h"

namespace kw::game::ContentGameStylesheet {

namespace {

class PlayAtlas : public Service<PlayAtlas> {
public:
    static constexpr std::string_view kModulePath = "Screens.ContentGame.PlayAtlas";

    // Specs differ in the frame name alone and share the sheet that `load` opened, so asking for
    // another frame opens nothing new.
    ImageSpec image(std::string_view frame) const {
        return {.name = std::string(frame),
                .imageSheet = atlas_.imageSheet,
                .sheetInfo = atlas_.sheetInfo};
    }

private:
    void load() override {
        const StyleAtlas paths = styleAtlas(gameResourcesFolder, gameResourcesPath, "Game-sheet");
        atlas_ = newImageSheet(paths.imageSheet, paths.sheetInfo);
    }

    Atlas atlas_;
};

}  // namespace

TextStyle BestCounter() {
    return {.font = kFont, .size = 20, .color = Color::gray(0.478)};
}

Ref<Node> newImage(std::string_view frame) {
    return KWStyle::newImage(PlayAtlas::shared().image(frame));
}

ImageSpec Background() {
    return styleAtlas(tilesResourcesFolder, tilesResourcesPath, "Tiles-sheet").image("bg_game");
}

}  // namespace kw::game::ContentGameStylesheet
