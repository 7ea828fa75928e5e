/*
 * Gives each level its own group in the stage's overlay, made from back to front, and offers a key
 * to the levels from front to back until one handles it.
 */
#include "platform/native/NativeLayers.h"

#include <algorithm>

#include "platform/scene/Stage.h"

namespace kw {

NativeLayers::NativeLayers() {
    for (Layer& layer : layers_) {
        layer.group = stage().overlay().add<Group>();
    }
    input().nativeKey.listen(*this, &NativeLayers::onKey);
}

// Asks for key listeners, not for views, so a modal view stops counting once it is dismissed,
// though it is still fading.
bool NativeLayers::isModal() {
    return !keys(NativeLevel::Indicator).isEmpty() || !keys(NativeLevel::Alert).isEmpty();
}

bool NativeLayers::onKey(const KeyEvent& event) {
    return std::any_of(layers_.rbegin(), layers_.rend(),
                       [&](Layer& layer) { return layer.keys.emit(event); });
}

}  // namespace kw
