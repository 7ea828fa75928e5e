#pragma once

#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {

/// A red map of 1000 x 800, centred on its origin and on a view of 200 x 200.
class MapTest : public LibraryTest {
protected:
    static constexpr Bounds kView = {100, 50, 300, 250};
    static constexpr Vec2 kCenter = kView.center();
    static constexpr Color kRed = {1, 0, 0};

    static Ref<Group> newMap(Vec2 center = kCenter, Size size = {1000, 800}) {
        const auto made = stage().root().add<Group>();
        made->add<Rect>({.width = size.width, .height = size.height, .fill = kRed});
        made->setPosition(center);
        return made;
    }

    /// Lifts the finger `time` after it landed, without a frame in between.
    void flick(Vec2 from, Vec2 by, double time) {
        host.touchDown(from);
        host.advance(time);
        host.touchUp(from + by);
    }

    /// Spreads two fingers from 20 apart to `distance`, which is good for one zoom step.
    void pinchTo(double distance) {
        const Vec2 left = kCenter - Vec2{10, 0};
        const TouchId first = host.touchDown(left);
        host.touchDown(left + Vec2{20, 0});
        host.touchMove(left + Vec2{20, 0});
        host.touchMove(left + Vec2{distance, 0});
        host.touchCancel(left);
        host.touchCancel(left, first);
    }

    int framesThatMove(const Node& node) {
        int count = 0;
        for (int frame = 0; frame < 100; ++frame) {
            const Vec2 before = node.position();
            host.advanceFrames();
            count += node.position() != before;
        }
        return count;
    }

    Ref<Group> map = newMap();
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<double>(x), static_cast<double>(y)}).length() < 1e-6;
}

}  // namespace kw::test
