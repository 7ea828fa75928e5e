/*
 * Turns completion events into banners that slide in, rest and slide out one at a time. A
 * completed achievement either becomes the banner in notification_ or, while that is set, joins
 * queue_. From there the end of each slide drives the next step: the slide in calls
 * hideAchievement, and the slide out removes the banner and takes the next from the queue. Any
 * change to the callbacks must keep this chain whole, or the queue stops moving.
 */
#include "kwlibrary/achievements/KWAchievementsDisplay.h"

#include <utility>

#include "kwlibrary/ui/KWStyle.h"
#include "platform/system/EventChannel.h"

namespace kw {

namespace {

constexpr std::string_view kSlideSlot = "notificationTransition";
constexpr double kRestMilliseconds = 500;

// Fills in only what is absent, so a caller can override one field and keep the rest. An explicit
// delay of 0 is present and therefore stays 0.
void fillIn(BannerAnimation& animation, double delay, double y) {
    animation.animationDelay = animation.animationDelay.value_or(delay);
    animation.x = animation.x.value_or(centerX());
    animation.y = animation.y.value_or(y);
}

}  // namespace

KWAchievementsDisplay::KWAchievementsDisplay(const AchievementsDisplayParams& params)
    : params_(params) {
    // The banner rests with its centre 25 below the top edge and leaves to 25 above it. With the
    // usual height of 50, it touches the edge from inside and then from outside. These positions
    // do not follow boxHeight, so another height calls for its own y values.
    fillIn(params_.animateIn, 0, screenTop() + Def::kEdgeDistance);
    fillIn(params_.animateOut, kRestMilliseconds, screenTop() - Def::kEdgeDistance);

    auto& events = params.achievementsManager ? params.achievementsManager->achievementsEvents()
                                              : globalEvents<AchievementsEvent>();
    events.listen(*this, &KWAchievementsDisplay::achievementsManagerListener);
    // Goes through the setter rather than relying on the copied parameter, so that the manager's
    // banner flag is set from the start.
    setDisplayNotification(params.displayNotification);
}

void KWAchievementsDisplay::setDisplayNotification(bool flag) {
    params_.displayNotification = flag;
    // The flag is inverted so that a completion is shown either here or by the game service. The
    // manager copies it into each event it sends, so a change affects later completions only.
    if (params_.achievementsManager) params_.achievementsManager->setShowBanner(!flag);
}

void KWAchievementsDisplay::achievementsManagerListener(const AchievementsEvent& event) {
    if (!params_.displayNotification) return;
    if (event.phase == AchievementsEvent::kCompleted) displayAchievements(event.achievements);
}

// With sliding banners and none on screen, a list of three shows the first and queues the other
// two.
void KWAchievementsDisplay::displayAchievements(const Achievements& achievements) {
    for (const Ref<Achievement>& achievement : achievements) {
        displayAchievement(achievement);
    }
}

void KWAchievementsDisplay::displayAchievement(const Ref<Achievement>& achievement) {
    if (notification_) return enqueueAchievement(achievement);
    notification_ = insert(newNotificationForAchievement(*achievement));
    notification_->setPosition(params_.notificationX, params_.notificationY);
    animate(*notification_, kSlideSlot, params_.animateIn, [this] { hideAchievement(); });
}

void KWAchievementsDisplay::hideAchievement() {
    if (!notification_) return;
    // The banner must be gone before the queue is checked: while notification_ is set,
    // displayAchievement would put the dequeued achievement back at the end of the queue.
    animate(*notification_, kSlideSlot, params_.animateOut, [this] {
        removeNode(notification_);
        checkAchievementsQueue();
    });
}

void KWAchievementsDisplay::enqueueAchievement(Ref<Achievement> achievement) {
    queue_.push_back(std::move(achievement));
}

Ref<Achievement> KWAchievementsDisplay::dequeueAchievement() {
    if (queue_.empty()) return nullptr;
    Ref<Achievement> first = std::move(queue_.front());
    queue_.pop_front();
    return first;
}

void KWAchievementsDisplay::checkAchievementsQueue() {
    if (const auto next = dequeueAchievement()) displayAchievement(next);
}

void KWAchievementsDisplay::animate(Node& object, std::string_view slotId,
                                    const BannerAnimation& animation,
                                    std::function<void()> callback) {
    // Any other type skips the delay as well as the movement, and runs the callback before this
    // returns. A banner with such an animateOut therefore vanishes without its rest as soon as it
    // is told to hide.
    if (animation.animationType != kachievementsDisplayAnimationTypeMove) {
        // Stops a slide already in this slot, such as a slide in that is cut short by
        // hideAchievement.
        cancelTransition(std::string(slotId));
        if (callback) callback();
        return;
    }
    startTransition(slotId, KWTransitionImproved::shared().to(
                                object, {.time = animation.animationTime,
                                         .delay = animation.animationDelay.value_or(0),
                                         .x = animation.x,
                                         .y = animation.y,
                                         .onComplete = std::move(callback)}));
}

Ref<Group> KWAchievementsDisplay::newNotificationForAchievement(
    const Achievement& achievement) const {
    auto box = KWStyle::newBox(
        {.style = params_.boxStyle, .width = params_.boxWidth, .height = params_.boxHeight});
    const auto content = box->insert(newContent(achievement.info));
    // One given anchor is enough to anchor the block, and the other then defaults to the middle:
    // anchorX of 0 alone gives (0, 0.5). The reference point is applied last so that it overrides
    // both.
    content->anchorChildren = params_.referencePoint || params_.anchorX || params_.anchorY;
    content->setAnchor(params_.anchorX.value_or(0.5), params_.anchorY.value_or(0.5));
    if (params_.referencePoint) content->setAnchor(*params_.referencePoint);
    return box;
}

Ref<Group> KWAchievementsDisplay::newContent(const AchievementInfo& info) const {
    auto content = make<Group>();
    if (info.titleLabel) {
        content->insert(KWStyle::newText({.label = *info.titleLabel,
                                          .style = params_.titleStyle,
                                          .x = params_.titleXOffset,
                                          .y = params_.titleYOffset,
                                          .anchorX = params_.titleAnchorX,
                                          .anchorY = params_.titleAnchorY,
                                          .referencePoint = params_.titleReferencePoint,
                                          .width = params_.titleWidth,
                                          .height = params_.titleHeight}));
    }
    if (info.descriptionLabel) {
        content->insert(KWStyle::newText({.label = *info.descriptionLabel,
                                          .style = params_.descriptionStyle,
                                          .x = params_.descriptionXOffset,
                                          .y = params_.descriptionYOffset,
                                          .anchorX = params_.descriptionAnchorX,
                                          .anchorY = params_.descriptionAnchorY,
                                          .referencePoint = params_.descriptionReferencePoint,
                                          .width = params_.descriptionWidth,
                                          .height = params_.descriptionHeight}));
    }
    if (info.image) {
        content->insert(KWStyle::newImage(*info.image))
            ->setPosition(params_.imageXOffset, params_.imageYOffset);
    }
    return content;
}

}  // namespace kw
