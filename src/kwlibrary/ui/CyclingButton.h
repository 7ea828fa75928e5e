#pragma once

#include <functional>
#include <vector>

#include "kwlibrary/ui/ImageButton.h"

namespace kw::KWStateButton {

struct CyclingButtonParams {
    /// The pictures at rest, at least two, and those that show while each is pressed.
    std::vector<ImageSource> buttons, buttonsOver;
    /// By picture. An entry may be empty or missing.
    std::vector<std::function<void()>> onPressArray, onReleaseArray;
    /// The picture shown first, from 1.
    int defaultVisible = 1;
};

/// The older form of the state button: image buttons of which each, when released, makes way for
/// the next. The visible one is all the state there is.
Ref<Group> newCyclingButton(const CyclingButtonParams& params);

}  // namespace kw::KWStateButton
