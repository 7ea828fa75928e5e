#pragma once

#include <array>

#include "platform/base/Facilities.h"
#include "platform/input/Input.h"
#include "platform/scene/Group.h"

namespace kw {

/// From back to front.
enum class NativeLevel { Views, Indicator, Alert };

/// Keeps the native views in their order, for drawing and for keys, whichever was shown first.
class NativeLayers : public virtual Object {
public:
    NativeLayers();

    Group& group(NativeLevel level) { return *layerAt(level).group; }
    /// A key that is handled at one level reaches neither those beneath it nor the game.
    HandledSignal<const KeyEvent&>& keys(NativeLevel level) { return layerAt(level).keys; }

    /// Whether an alert or the activity indicator has the player's attention.
    bool isModal();

private:
    struct Layer {
        Ref<Group> group;
        HandledSignal<const KeyEvent&> keys;
    };

    Layer& layerAt(NativeLevel level) { return layers_[static_cast<int>(level)]; }
    bool onKey(const KeyEvent& event);

    std::array<Layer, static_cast<int>(NativeLevel::Alert) + 1> layers_;
};

inline NativeLayers& nativeLayers() {
    return facility<NativeLayers>();
}

}  // namespace kw
