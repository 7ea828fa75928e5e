#pragma once

#include <string>
#include <vector>

#include "kwlibrary/core/KWGameObject.h"
#include "platform/scene/Group.h"

namespace kw::game {

/// Whole seconds, both ends included.
struct RandomWait {
    int least = 0;
    int most = 0;

    /// One wait, in milliseconds.
    double draw() const;
};

/// The picture behind the home screen's buttons: the title among floating islands, two of which
/// bear a stick that discs drop onto.
class HomeEmblem : public Group {
public:
    /// The animations will belong to `screen`, and so pause and end with it.
    explicit HomeEmblem(KWGameObject& screen);

    /// Sets the islands afloat and, a little later, drops the discs, which then bob for ever.
    void animate();

private:
    struct StickDef;

    /// The discs come in halves, behind the stick and before it, so that it passes through them.
    struct Stick {
        Ref<Group> backHalves;
        Ref<Group> frontHalves;
        double drop = 0;
        RandomWait rest;
    };
    struct FloatingPlatform {
        Ref<Node> image;
        double period = 0;
        RandomWait delay;
    };

    void addPinkStick();
    void addBrownStick();
    void addStick(const StickDef& def);
    void addFloatingPlatform(std::string frame, double period, RandomWait delay);

    void moveDiscs(const Stick& stick, TransitionParams params);
    void dropDiscs(const Stick& stick);
    void bobDiscs(const Stick& stick);

    KWGameObject& screen_;
    std::vector<Stick> sticks_;
    std::vector<FloatingPlatform> platforms_;
};

}  // namespace kw::game
