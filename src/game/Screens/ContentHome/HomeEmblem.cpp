/*
 * Builds the picture behind the home screen's buttons and sets it moving. The constructor inserts
 * the layers from back to front, so the order of its calls is the order of drawing, and it records
 * in sticks_ and platforms_ what will move. animate() then starts the transitions through the
 * screen: the platforms loop for ever, while the discs of a stick drop once and then bob, each bob
 * starting the next from its completion callback.
 */
#include "game/Screens/ContentHome/HomeEmblem.h"

#include "game/Screens/ContentHome/ContentHomeConstants.h"
#include "game/Screens/ContentHome/ContentHomeStylesheet.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/ui/KWEasing.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"

namespace kw::game {

namespace {

constexpr double kMillisecondsPerSecond = 1000;

constexpr double kTitleMargin = 40;
/// A floating platform starts this far above its place in the picture, and sinks to it.
constexpr double kFloatHeight = 20;
constexpr double kDropTime = 500;
constexpr double kBobTime = 9000;
constexpr double kBobHeight = 50;

Ref<Node> newFrame(std::string name, Vec2 position,
                   ReferencePoint anchor = ReferencePoint::Center) {
    return newImageAt(ContentHomeStylesheet::atlas().image(std::move(name)), position, anchor);
}

/// A platform's frame keeps its place in a picture as large as the background.
Ref<Node> newPlatform(std::string name) {
    return newFrame(std::move(name), {centerX(), centerY()});
}

}  // namespace

// Draws a whole number of seconds and scales it, so {4, 7} gives 4000, 5000, 6000 or 7000
// milliseconds.
double RandomWait::draw() const {
    return rng().between(least, most) * kMillisecondsPerSecond;
}

// What addStick() needs to build one stick. Only the drop and the rest are copied into the Stick
// that is kept; the nodes live on in the groups.
struct HomeEmblem::StickDef {
    /// The stem of its two frames, and where they wait, above the screen.
    struct Disc {
        const char* name;
        double backY;
        double frontY;
    };

    // Offset of the stick's group from the middle of the screen. The image and the discs are
    // placed relative to that group.
    Vec2 fromCenter;
    Ref<Node> image;
    std::vector<Disc> discs;
    double drop = 0;
    RandomWait rest;
};

// Each stick is added straight after the platform that bears it, so it is drawn over that platform
// and under the floating ones that follow.
HomeEmblem::HomeEmblem(KWGameObject& screen) : screen_(screen) {
    insert(newImageAt(ContentHomeStylesheet::Background(), {centerX(), centerY()}));
    insert(newPlatform("platform_pink"));
    addPinkStick();
    addFloatingPlatform("platform_green01", 9000, {1, 2});
    insert(newPlatform("platform_brown"));
    addBrownStick();
    addFloatingPlatform("platform_yellow", 6000, {2, 4});
    addFloatingPlatform("platform_green02", 10000, {3, 7});
    insert(newFrame("title", {centerX(), screenTop() + kTitleMargin}, ReferencePoint::TopCenter));
}

void HomeEmblem::addPinkStick() {
    const auto image = newFrame("stick_pink", {0.5, 14}, ReferencePoint::BottomCenter);
    // The image is anchored at its foot, so the stretch lengthens it upwards and leaves the foot
    // where it is.
    image->yScale = 1.2;
    addStick({.fromCenter = {-210, -90},
              .image = image,
              .discs = {{"piece_yellowbig", -140, -141},
                        {"piece_yellowmedium", -150, -150},
                        {"piece_yellowsmall", -157, -157}},
              .drop = 150,
              .rest = {4, 7}});
}

void HomeEmblem::addBrownStick() {
    addStick({.fromCenter = {165, -67},
              .image = newFrame("stick_brown", {0, -2.5}),
              .discs = {{"piece_whitesmalldark", -225, -225},
                        {"piece_whitesmedium", -230, -230},
                        {"piece_whitesmall", -235, -235}},
              .drop = 230,
              .rest = {1, 3}});
}

void HomeEmblem::addStick(const StickDef& def) {
    const auto group = add<Group>();
    group->setPosition(Vec2{centerX(), centerY()} + def.fromCenter);
    // The two groups must be added on either side of the image: whatever goes in first is drawn
    // behind. Within each group the discs follow the order of the list, so a later, smaller disc
    // covers an earlier one.
    const auto backHalves = group->add<Group>();
    group->insert(def.image);
    const auto frontHalves = group->add<Group>();

    for (const StickDef::Disc& disc : def.discs) {
        backHalves->insert(newFrame(concat(disc.name, "_back"), {0, disc.backY}));
        frontHalves->insert(newFrame(concat(disc.name, "_front"), {0, disc.frontY}));
    }
    sticks_.push_back({backHalves, frontHalves, def.drop, def.rest});
}

void HomeEmblem::addFloatingPlatform(std::string frame, double period, RandomWait delay) {
    const auto image = insert(newPlatform(std::move(frame)));
    // Only the picture is raised here. animate() adds the same height again to find the target,
    // which is the platform's true place.
    image->y -= kFloatHeight;
    platforms_.push_back({image, period, delay});
}

// Meant to run once, after the constructor: a platform's target is worked out from its present y,
// so a second call in mid-flight would aim too low. The delay is drawn once for each platform, and
// keeps them from moving in step.
void HomeEmblem::animate() {
    for (const Stick& stick : sticks_) {
        dropDiscs(stick);
    }
    for (const FloatingPlatform& platform : platforms_) {
        screen_.transitionTo(*platform.image,
                             {.time = platform.period,
                              .delay = platform.delay.draw(),
                              .transition = KWEasing::loopEasing(easingFunction(Ease::OutBack)),
                              .iterations = kForever,
                              .y = platform.image->y + kFloatHeight});
    }
}

// Moves both halves with the same settings, so that they stay together. The callback is taken out
// first and given to the front halves only; if both had it, every round would start two more bobs.
void HomeEmblem::moveDiscs(const Stick& stick, TransitionParams params) {
    auto onComplete = std::exchange(params.onComplete, {});
    screen_.transitionTo(*stick.backHalves, params);
    params.onComplete = std::move(onComplete);
    screen_.transitionTo(*stick.frontHalves, std::move(params));
}

// The groups start at 0 and move to the drop, which is added to each disc's own offset: the back
// of the big yellow disc goes from -140 to 10. The callback holds a reference into sticks_, so
// that vector must not grow once the animation has begun.
void HomeEmblem::dropDiscs(const Stick& stick) {
    moveDiscs(stick, {.time = kDropTime,
                      .delay = ContentHomeConstants::kTimeDiscsAnimation,
                      .transition = Ease::InQuad,
                      .y = stick.drop,
                      .onComplete = [this, &stick] { bobDiscs(stick); }});
}

// Runs one bob and calls itself again at its end, with a newly drawn rest each time. The peak is
// counted from the drop and not from the present place, so it does not drift: for the brown stick
// it is 230 - 50 = 180.
void HomeEmblem::bobDiscs(const Stick& stick) {
    moveDiscs(stick, {.time = kBobTime,
                      .delay = stick.rest.draw(),
                      .transition = KWEasing::loopEasing(easingFunction(Ease::Linear)),
                      .y = stick.drop - kBobHeight,
                      .onComplete = [this, &stick] { bobDiscs(stick); }});
}

}  // namespace kw::game
