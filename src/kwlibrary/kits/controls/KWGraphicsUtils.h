#pragma once

#include <string_view>

#include "platform/scene/Node.h"

namespace kw::KWGraphicsUtils {

inline constexpr std::string_view kModulePath = "kwlibrary.KWGraphicsUtils";

/// Sets the fill colour of every leaf under `object`, or of `object` if it is one.
void setGroupFillColor(Node& object, Color color);

}  // namespace kw::KWGraphicsUtils
