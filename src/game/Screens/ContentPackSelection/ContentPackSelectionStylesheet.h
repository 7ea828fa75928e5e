#pragma once

#include "kwlibrary/ui/KWStyleViews.h"

namespace kw::game::ContentPackSelectionStylesheet {

StyleAtlas atlas();

TextStyle CellTitle();
/// A cell's stacks, levels and stars.
TextStyle CellDetail();
TextStyle StarsToUnlock();

ButtonStyle GoButton();
ButtonStyle BuyIAP();

/// The three colours take turns from pack to pack.
ImageSpec BackgroundCell(int packIndex);
ImageSpec LockedImage();
ImageSpec Star();

TableViewStyle Packs();
/// The template screen's list, which settles with one pack in the middle.
TableViewStyle TemplatePacks();

}  // namespace kw::game::ContentPackSelectionStylesheet
