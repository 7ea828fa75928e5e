#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string_view>

#include "kwlibrary/achievements/Achievement.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/ui/KWTransitionImproved.h"
#include "platform/scene/Group.h"

namespace kw {

inline constexpr int kachievementsDisplayAnimationTypeMove = 1;

/// A banner's slide. In the display's parameters, what is absent is as in the usual slide.
struct BannerAnimation {
    /// Any other type is over at once.
    int animationType = kachievementsDisplayAnimationTypeMove;
    double animationTime = 1000;
    std::optional<double> animationDelay;
    /// Where the slide ends.
    std::optional<double> x, y;
};

/// Offsets are from the banner's centre. The parts all lie there until they are given one.
struct AchievementsDisplayParams {
    /// From the screen's top edge to the centre of a banner that is just in or just out of view.
    static constexpr double kEdgeDistance = 25;

    /// Where each banner starts.
    double notificationX = centerX(), notificationY = screenTop() - kEdgeDistance;
    StyleRef<BoxStyle> boxStyle = 1;
    double boxWidth = 200, boxHeight = 50;

    StyleRef<TextStyle> titleStyle = 1;
    double titleXOffset = 0, titleYOffset = 0;
    /// A reference point wins over its anchors.
    std::optional<ReferencePoint> titleReferencePoint;
    double titleAnchorX = 0.5, titleAnchorY = 0.5;
    /// The box to wrap in; 0 gives a single line.
    double titleWidth = 0, titleHeight = 0;

    StyleRef<TextStyle> descriptionStyle = 1;
    double descriptionXOffset = 0, descriptionYOffset = 0;
    std::optional<ReferencePoint> descriptionReferencePoint;
    double descriptionAnchorX = 0.5, descriptionAnchorY = 0.5;
    double descriptionWidth = 0, descriptionHeight = 0;

    double imageXOffset = 0, imageYOffset = 0;

    /// With any of these, the parts are anchored as one block on the banner's centre.
    std::optional<ReferencePoint> referencePoint;
    std::optional<double> anchorX, anchorY;

    /// Usually down into view, and after half a second back up.
    BannerAnimation animateIn, animateOut;
    bool displayNotification = true;
    /// What to listen to, and whose banner flag to drive. Empty: the app-wide channel, and no flag.
    Weak<AchievementsSource> achievementsManager;
};

/// Shows completed achievements as banners, one after the other. Insert it where they are to
/// appear; it listens until it is removed.
class KWAchievementsDisplay : public Group, public TweenControls {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAchievementsDisplay";

    using Def = AchievementsDisplayParams;
    explicit KWAchievementsDisplay(const AchievementsDisplayParams& params = {});

    /// Shows its banner now, or queues it behind the one on screen.
    void displayAchievement(const Ref<Achievement>& achievement);
    void displayAchievements(const Achievements& achievements);
    /// Slides the banner out, removes it, and shows the next.
    void hideAchievement();
    /// The banner on screen, or null.
    const Ref<Group>& notification() const { return notification_; }

    /// While this is off, events are ignored and the game service shows its own banners instead.
    /// Those already queued still get their turn.
    void setDisplayNotification(bool flag);
    bool displayNotification() const { return params_.displayNotification; }
    void achievementsManagerListener(const AchievementsEvent& event);

    /// Those that wait for their banner, the next one first.
    const std::deque<Ref<Achievement>>& queue() const { return queue_; }
    void enqueueAchievement(Ref<Achievement> achievement);
    /// Null when none waits.
    Ref<Achievement> dequeueAchievement();
    /// Shows the first that waits, if any does.
    void checkAchievementsQueue();

    Ref<Group> newNotificationForAchievement(const Achievement& achievement) const;
    void animate(Node& object, std::string_view slotId, const BannerAnimation& animation,
                 std::function<void()> callback = {});

private:
    Ref<Group> newContent(const AchievementInfo& info) const;

    AchievementsDisplayParams params_;
    std::deque<Ref<Achievement>> queue_;
    Ref<Group> notification_;
};

}  // namespace kw
