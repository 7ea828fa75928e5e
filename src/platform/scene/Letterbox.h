#pragma once

#include "platform/base/Geometry.h"
#include "platform/render/Pixels.h"

namespace kw {

/// Where the running engine's visible area lies in an output of some size: scaled to fit, and
/// centred between bands.
struct Letterbox {
    explicit Letterbox(PixelSize output);

    Bounds area;  ///< In whole pixels.
    /// From content units to pixels of the output.
    Transform view;
};

}  // namespace kw
