#pragma once

#include "platform/scene/Shapes.h"

namespace kw {

/// An invisible rectangle that takes touches all the same.
Ref<Rect> newTouchArea(Vec2 center, Size size);
Ref<Rect> newTouchArea(const Bounds& area);

}  // namespace kw
