#pragma once

#include <deque>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"

namespace kw {

class Group;
class Text;

enum class OverlayPosition { Center, Left, Right, Top, Bottom };

/// An overlay of the frame rate and the memory in use. While it shows, frames never stop ticking.
class KWDebug : public Service<KWDebug> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWDebug";

    /// Shows the overlay, at the top centre unless a position says otherwise. Only the first call
    /// counts.
    void showFPS(OverlayPosition position1 = OverlayPosition::Center,
                 OverlayPosition position2 = OverlayPosition::Top);

private:
    void measure(double time);
    void refreshTexts();

    Ref<Group> overlay_;
    Ref<Text> textureText_;
    Ref<Text> rateText_;
    Ref<Text> memoryText_;
    /// Frames to a second, the newest last.
    std::deque<int> rates_;
    double previousTime_ = 0;
    int frameNumber_ = 0;
};

}  // namespace kw
