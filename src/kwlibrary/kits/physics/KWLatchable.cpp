/*
 * Lets a touch drag a physics body by a joint, and on release pulls the body to a latch by another
 * joint. Collisions keep a list of candidate latches with contact counts, from which
 * `getPreferredLatch` chooses when the drag ends. `latchTo` then stops listening to touches, and a
 * timer calls `checkTravel` until the body rests, the latch is gone or the tries run out.
 * `endTravel` restores the touches and reports the arrival. The body must exist before a drag or a
 * travel, since `newJoint` checks for it.
 */
#include "kwlibrary/kits/physics/KWLatchable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kwlibrary/kits/input/TouchArea.h"
#include "platform/scene/Stage.h"

namespace kw {

namespace {

constexpr double kLinearDamping = 22;
constexpr double kJointMaxForce = 1000000;
constexpr double kJointFrequency = 10000;
constexpr double kJointDampingRatio = 1;

constexpr std::string_view kLatchTravel = "kLatchTravel";
constexpr double kFirstCheckDelay = 30;
/// Milliseconds to wait for each second that the rest of the way would take.
constexpr double kTravelTimeScale = 450;
// Content units per second.
constexpr double kSlowSpeed = 100;
constexpr double kRestSpeed = 1;
constexpr int kMostEstimates = 10;

void configureRigidly(TouchJoint& joint) {
    joint.setMaxForce(kJointMaxForce);
    joint.setFrequency(kJointFrequency);
    joint.setDampingRatio(kJointDampingRatio);
}

void release(Weak<TouchJoint>& joint) {
    if (joint) joint->removeSelf();
}

/// Takes a copy, since a callback may replace itself.
template <class Callback, class... Args>
void call(Callback callback, Args&&... args) {
    if (callback) callback(args...);
}

Vec2 magnitudes(Vec2 vector) {
    return {std::abs(vector.x), std::abs(vector.y)};
}

double sumOf(Vec2 vector) {
    return vector.x + vector.y;
}

}  // namespace

Ref<KWLatchable> KWLatchable::create(LatchableConfig config) {
    auto latchable = make<KWLatchable>(std::move(config));
    if (const auto& builder = latchable->config.customBuilder) {
        call(*builder, *latchable);
    } else {
        latchable->addDefaultBody();
    }
    return latchable;
}

// The order matters: the base class reads the notifications before `initial` is moved from, and
// `latchesTo` is copied from the finished `config`. Contacts are checked against that copy, so
// later edits to `config.latchesTo` have no effect on them.
KWLatchable::KWLatchable(LatchableConfig initial)
    : KWGameObject(initial.gameObject.notifications),
      config(std::move(initial)),
      latchesTo(config.latchesTo) {
    if (!config.jointConfigurer) config.jointConfigurer = configureRigidly;
    baseRect_ =
        insert(newTouchArea({config.offsetX, config.offsetY}, {config.width, config.height}));
}

void KWLatchable::addDefaultBody() {
    // So far the group's box, which a part without a shape takes, is the base rectangle.
    physics().addBody(
        *this, {.parts = {{.shape = config.shape,
                           .density = config.density,
                           .isSensor = true,
                           .filter = config.collisionFilter}},
                .properties = {
                    .gravityScale = 0, .linearDamping = kLinearDamping, .isFixedRotation = true}});
}

void KWLatchable::onStart() {
    listenToTouches();
    // Drops the listener of an earlier start, so that a collision is not counted twice.
    collisions_.remove();
    collisions_ = collisionsOf(*this).listen(*this, &KWLatchable::handleCollision);
    const Arguments& arguments = gameObject_arguments();
    setLatchControlsActive(!arguments.empty() && arguments.front().isSet());
    call(config.gameObject.callbacks.onStart, *this);
}

void KWLatchable::onStop() {
    // The callback runs first, and so still finds the drag, the latch joint and the controls as
    // they were.
    call(config.gameObject.callbacks.onStop, *this);
    setLatchControlsActive(false);
    collisions_.remove();
    touches_.remove();
    // Tells a `latchTo` whose `onLatch` callback stopped the object not to start its timer.
    ++travel_;
}

void KWLatchable::onPause() {
    call(config.gameObject.callbacks.onPause, *this);
}

void KWLatchable::onResume() {
    call(config.gameObject.callbacks.onResume, *this);
}

void KWLatchable::setLatchControlsActive(bool active) {
    latchControlsActive_ = active;
    if (active) return;
    finishTouch();
    // Only the joint goes. `currentLatch_` and the candidates are kept for when the controls come
    // back.
    release(latchJoint_);
}

// Dragging

void KWLatchable::listenToTouches() {
    if (!touches_.isActive()) touches_ = touch.listen(*this, &KWLatchable::handleTouch);
}

bool KWLatchable::handleTouch(const TouchEvent& event) {
    if (!latchControlsActive_) return false;
    call(config.onTouch, *this, event);
    // The callback may have switched the controls off, and then the touch passes on as for any
    // inactive latchable.
    if (!latchControlsActive_) return false;
    if (isRemoved()) return true;

    if (event.phase == TouchPhase::Began) {
        beginDrag(event);
    } else if (event.id == isFocused_ && event.isOver()) {
        // The drag has to end first, because `latchTo` does nothing while `isFocused_` is set.
        // With no candidate and no current latch, the object stays where it was dropped.
        finishTouch();
        if (Node* latch = getPreferredLatch()) latchTo(latch);
    } else if (event.id == isFocused_ && dragJoint_) {
        dragJoint_->setTargetPoint(pointOf(event));
    }
    return true;
}

void KWLatchable::beginDrag(const TouchEvent& event) {
    finishTouch();
    // The latch joint would pull against the drag. `currentLatch_` stays set, so a drop away from
    // any candidate leads back to it.
    release(latchJoint_);
    dragJoint_ = newJoint(pointOf(event));
    stage().setFocus(*this, event.id);
    isFocused_ = event.id;
}

void KWLatchable::finishTouch() {
    stage().releaseFocus(*this);
    isFocused_.reset();
    release(dragJoint_);
}

Vec2 KWLatchable::pointOf(const TouchEvent& event) const {
    // Joint targets are given in the parent's coordinates, the same ones that `position()` uses.
    return parent() ? parent()->contentToLocal(event.position()) : event.position();
}

Ref<TouchJoint> KWLatchable::newJoint(Vec2 point) {
    Body* body = component<Body>();
    check(body != nullptr, "A latchable without a body cannot be dragged or latched");
    auto joint = body->newTouchJoint(point);
    call(config.jointConfigurer, *joint);
    return joint;
}

// The candidates

void KWLatchable::handleCollision(const CollisionEvent& event) {
    if (!latchControlsActive_) return;
    call(config.onCollision, *this, event);
    Node& other = *event.other;
    const auto* latch = other.component<Latch>();
    if (!latch || &other == this) return;

    if (event.phase == CollisionPhase::Began) {
        if (latchesTo.contains(latch->latchType)) incrementLatchReferenceCount(other, 1);
        call(config.onHoverLatch, *this, other, event);
    } else {
        // The type is not tested here. For a latch that was never counted the sum is -1, which
        // `setLatchReferenceCount` treats like 0 and does not store.
        incrementLatchReferenceCount(other, -1);
        call(config.onUnhoverLatch, *this, other, event);
    }
}

int KWLatchable::latchReferenceCount(const Node& latch) const {
    for (const Candidate& candidate : latches_) {
        if (candidate.latch.get() == &latch) return candidate.contacts;
    }
    return 0;
}

void KWLatchable::setLatchReferenceCount(Node& latch, int count) {
    // The old entry is erased and a new one added at the end, so a latch has at most one.
    // Candidates whose node no longer exists are dropped on the same pass.
    std::erase_if(latches_, [&](const Candidate& candidate) {
        return !candidate.latch || candidate.latch.get() == &latch;
    });
    if (count > 0) latches_.push_back({&latch, count});
}

void KWLatchable::incrementLatchReferenceCount(Node& latch, int increment) {
    setLatchReferenceCount(latch, latchReferenceCount(latch) + increment);
}

void KWLatchable::cleanLatches() {
    std::erase_if(latches_, [this](const Candidate& candidate) {
        if (!candidate.latch) return true;
        if (candidate.latch.get() == currentLatch()) return false;
        const auto* latch = candidate.latch->component<Latch>();
        return !latch || latch->latchFull || !latchesTo.contains(latch->latchType);
    });
}

Node* KWLatchable::getPreferredLatch() const {
    Node* best = currentLatch();
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Candidate& candidate : latches_) {
        Node* node = candidate.latch.get();
        // The current latch is only the fallback, so any free candidate beats it, however far
        // away. That lets a player drag from one latch to a neighbour that overlaps it.
        if (!node || node == currentLatch() || node == this) continue;
        const auto* latch = node->component<Latch>();
        // Distance is the sum of both gaps: a latch 3 across and 4 down counts as 7, and loses to
        // one 6 across. On a tie the earlier candidate stays.
        const double distance = sumOf(gapTo(*node));
        if ((latch && latch->latchFull) || distance >= bestDistance) continue;
        best = node;
        bestDistance = distance;
    }
    return best;
}

void KWLatchable::setCurrentLatch(Node* latch) {
    if (!latch) {
        currentLatch_ = {};
        release(latchJoint_);
    } else if (latchControlsActive_ && !latch->isRemoved() && latch != currentLatch() &&
               latch != this) {
        currentLatch_ = latch;
        // Makes the latch a candidate even when it was set by code and no contact has begun. The
        // count becomes 1, whatever it was.
        setLatchReferenceCount(*latch, 1);
    }
}

// The two positions are subtracted directly, so the latch and the latchable need parents with the
// same coordinates.
Vec2 KWLatchable::gapTo(const Node& latch) const {
    return magnitudes(latch.position() - referencePoint());
}

// Travelling

void KWLatchable::latchTo(Node* latch) {
    if (!latchControlsActive_ || isFocused_ || isRemoved()) return;
    // Callbacks below may remove the object while this method still uses its members.
    const auto keep = keepAlive();
    // Held for the whole way, so that even a removed latch can be handed to `onDidLatch`.
    const Ref<Node> goal = latch ? refTo(*latch) : nullptr;
    const bool isThere = goal && !goal->isRemoved();

    setCurrentLatch(latch);
    // `setCurrentLatch` lets go of the old joint only for null, so a move from one latch to
    // another needs this.
    release(latchJoint_);
    if (isThere) {
        // The joint grips the centre of the base rectangle, so that this point, and not the
        // group's origin, comes to lie on the latch. The target is set once and does not follow a
        // latch that moves.
        const auto joint = newJoint(referencePoint());
        joint->setTargetPoint(goal->position());
        latchJoint_ = joint;
    }
    touches_.remove();

    const int travel = ++travel_;
    call(config.onLatch, *this, latch);
    // `onLatch` may have started another travel or stopped the object. If this is travel 5 and the
    // callback began travel 6, the timer of 6 must be left alone.
    if (travel != travel_) return;
    if (isThere && sumOf(gapTo(*goal)) > 0) {
        startTimer(kLatchTravel, kFirstCheckDelay, [this, goal] { checkTravel(goal, 1); });
    } else {
        // With no latch, a removed one or no gap to cross, the travel still has to pass through
        // `endTravel`, or touches would stay off.
        startTimer(kLatchTravel, 0, [this, goal] { endTravel(goal); });
    }
}

void KWLatchable::checkTravel(const Ref<Node>& latch, int tries) {
    const Body* body = component<Body>();
    const Vec2 speeds = magnitudes(body ? body->linearVelocity() : Vec2{});
    // Without a body the speeds are zero, which ends the travel here. The limit on tries ends one
    // that never comes to rest.
    if (latch->isRemoved() || sumOf(speeds) < kRestSpeed || tries > kMostEstimates) {
        return endTravel(latch);
    }
    const Vec2 gap = gapTo(*latch);
    const double speed = gap.y <= gap.x ? speeds.x : speeds.y;
    // Looks at the axis with the wider gap. With 200 units left at 400 per second, 500
    // milliseconds of travel remain and the next check comes after 225, so checks get closer
    // together as the latch nears. At 100 per second or less the wait is 0, which also avoids
    // dividing by a speed of zero.
    const double delay = speed > kSlowSpeed ? kTravelTimeScale * std::max(gap.x, gap.y) / speed : 0;
    startTimer(kLatchTravel, delay, [this, latch, tries] { checkTravel(latch, tries + 1); });
}

void KWLatchable::endTravel(const Ref<Node>& latch) {
    // Comes before the callback, since `onDidLatch` may start another travel, which turns touches
    // off again.
    listenToTouches();
    call(config.onDidLatch, *this, latch.get());
}

}  // namespace kw
