#include "game/Screens/ScreenParts.h"

#include "game/Constants.h"
#include "game/GamePack.h"
#include "game/GeneralStylesheet.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

Ref<Node> newBackdrop(std::string frame) {
    auto backdrop = newImageAt(tilesAtlas().image(std::move(frame)), {centerX(), centerY()});
    backdrop->setScale(screenWidth() / backdrop->width(), screenHeight() / backdrop->height());
    return backdrop;
}

}  // namespace

StyleAtlas tilesAtlas() {
    return styleAtlas(tilesResourcesFolder, tilesResourcesPath, "Tiles-sheet");
}

BorderStyle boxBorder(std::string_view tiles, double inset, BoxEdges edges) {
    const auto corner = [tiles](std::string_view name) {
        return BorderPiece{tilesAtlas().image(concat(tiles, "_corner_", name))};
    };
    const auto edge = [=](std::string_view name) {
        return BorderPiece{.image = tilesAtlas().image(concat(tiles, "_border_", name)),
                           .tiled = edges == BoxEdges::Tiled,
                           .scaled = edges == BoxEdges::Stretched,
                           .insetTop = inset,
                           .insetRight = inset,
                           .insetBottom = inset,
                           .insetLeft = inset};
    };
    return {.topBorder = edge("top"),
            .bottomBorder = edge("bot"),
            .leftBorder = edge("left"),
            .rightBorder = edge("right"),
            .topLeftCorner = corner("topleft"),
            .topRightCorner = corner("topright"),
            .bottomRightCorner = corner("botright"),
            .bottomLeftCorner = corner("botleft")};
}

Ref<Node> newRoomBackdrop() {
    return newBackdrop("bg_game");
}

Ref<Node> newSkyBackdrop() {
    return newBackdrop("bg_packSelection");
}

Ref<Node> newImageAt(const ImageSpec& spec, Vec2 position, ReferencePoint anchor) {
    auto image = KWStyle::newImage(spec);
    image->setAnchor(anchor);
    image->setPosition(position);
    return image;
}

Ref<Button> newAnchoredButton(ReferencePoint anchor, const KWStyle::ButtonParams& params) {
    auto button = KWStyle::newButton(params);
    button->setAnchor(anchor);
    return button;
}

Ref<Node> newScreenWideHeader(double y) {
    auto header =
        newImageAt(GeneralStylesheet::Header(), {screenLeft(), y}, ReferencePoint::CenterLeft);
    header->xScale = screenWidth() / header->width();
    return header;
}

std::string levelLabel(std::string_view packName, int level) {
    return format("%d-%d", packNumberOf(packName), level);
}

}  // namespace kw::game
