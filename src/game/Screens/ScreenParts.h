#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/ui/KWStyle.h"

// The pieces that several screens are built from. Each comes back placed, but in no group.

namespace kw::game {

/// The atlas of the backdrops and of the boxes' borders.
StyleAtlas tilesAtlas();

enum class BoxEdges { Tiled, Stretched };

/// The border of a box from the tiles "boxgold" or "boxsilver". Its edges stop `inset` short of
/// the box's corners.
BorderStyle boxBorder(std::string_view tiles, double inset, BoxEdges edges);

/// The room in which the board stands, stretched over the screen.
Ref<Node> newRoomBackdrop();
/// The sky behind the lists of packs and of levels, likewise.
Ref<Node> newSkyBackdrop();

/// A picture whose anchor point lies at `position`.
Ref<Node> newImageAt(const ImageSpec& spec, Vec2 position,
                     ReferencePoint anchor = ReferencePoint::Center);
/// A button whose anchor point, and not its centre, lies at the `x` and `y` of `params`.
Ref<Button> newAnchoredButton(ReferencePoint anchor, const KWStyle::ButtonParams& params);

/// The header band from the left edge of the screen to the right, centred on `y`.
Ref<Node> newScreenWideHeader(double y);

/// "3-12" for level 12 of "Pack 3".
std::string levelLabel(std::string_view packName, int level);

}  // namespace kw::game
