#pragma once

#include "kwlibrary/ui/KWTransitionImproved.h"
#include "platform/scene/Group.h"

namespace kw::game {

/// Bobs above a pole during a replay: upwards for the run to lift, downwards for where it goes.
class SolutionArrow : public Group, public TweenControls {
public:
    SolutionArrow();

    void show(Vec2 topSlot, bool isOrigin);
    void hide();

private:
    void bob(TweenParams leg);
};

}  // namespace kw::game
