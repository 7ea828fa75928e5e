#pragma once

#include <functional>
#include <string>

#include "kwlibrary/ui/ImageButton.h"
#include "platform/scene/Shapes.h"

/// What the library's own full-screen pages are made of. Nothing here is in a group yet.
namespace kw::AdViews {

inline constexpr const char* kCloseImage = "KWClose_button.png";
inline constexpr double kCloseButtonSize = 44;

/// The path of the library's close picture.
std::string closeImageFile();

/// The centre of a close button in the screen's top-right corner.
Vec2 closeButtonPosition();

/// Covers the screen and takes every touch and tap.
Ref<Rect> newBackdrop(Color color);

/// A close button in that corner. `params` adds its id and the like.
Ref<ImageButton> newCloseButton(std::function<void()> onRelease, ImageButtonParams params = {});

}  // namespace kw::AdViews
