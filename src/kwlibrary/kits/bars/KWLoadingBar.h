#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/kits/bars/AnimatedGroup.h"

namespace kw {

class KWLoadingBar;
struct LoadingBarFill;

enum class LoadingBarKind { Move, Scale };
inline constexpr auto kLoadingBarAnimationMove = LoadingBarKind::Move;
inline constexpr auto kLoadingBarAnimationScale = LoadingBarKind::Scale;

/// A game's own way to bring a fill to `percent`, of which 1 is full. It calls `onComplete` when
/// the fill is there. An empty function leaves its fill alone.
using LoadingBarAnimationFunction =
    std::function<void(KWLoadingBar& bar, const LoadingBarFill& fill, double percent, bool animated,
                       AnimatedGroup::Completion onComplete)>;
using LoadingBarAnimation = std::variant<LoadingBarKind, LoadingBarAnimationFunction>;

struct LoadingBarFillParams {
    ImageSpec image;
    /// A factor on the bar's speed. With 0 the fill sits out every animated change.
    double speed = 0;

    /// Absent: as the bar's.
    std::optional<LoadingBarAnimation> animation;
    std::optional<double> fillInsetLeft, fillInsetTop, fillInsetRight, fillInsetBottom;
    std::optional<double> maxXScale, minXScale, maxYScale, minYScale;
};

struct LoadingBarParams {
    double initialValue = 0;
    /// The values of a full and of an empty bar. Either may be the greater.
    double maxValue = 100, minValue = 0;
    double x = centerX(), y = screenTop();

    /// Moves the fills, but not their mask.
    double fillOffsetX = 0, fillOffsetY = 0;
    /// Lengthens the way of a moving fill at each end.
    double fillInsetLeft = 0, fillInsetTop = 0, fillInsetRight = 0, fillInsetBottom = 0;
    std::optional<ImageSpec> backgroundImage, foregroundImage;
    /// The two ends of a scaling fill.
    double maxXScale = 1, maxYScale = 1, minXScale = 0.001, minYScale = 0.001;
    /// Each is drawn over the one before.
    std::vector<LoadingBarFillParams> fillImages;
    double fillAnchorX = 0.5, fillAnchorY = 0.5;
    /// Wins over the anchors.
    std::optional<ReferencePoint> fillReferencePoint;
    /// The file of the fills' mask.
    std::optional<std::string> mask;

    /// Content units in a millisecond. With 0 an animated change arrives at the next frame.
    double speed = 1;
    /// The direction in which the bar fills. Along a negative one a scaling fill shrinks.
    Vec2 orientation = {1, 0};
    LoadingBarAnimation animation = kLoadingBarAnimationMove;
    Ease transition = Ease::Linear;
};

struct LoadingBarFill {
    Ref<Node> image;
    double speed = 0;
    LoadingBarAnimation animation;
    Travel position;
    Travel scale;
};

/// A progress bar whose fills all show the same fraction, each reaching it at its own speed.
class KWLoadingBar : public AnimatedGroup {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWLoadingBar";

    static Ref<KWLoadingBar> create(const LoadingBarParams& params = {});

    // These are read at each change.
    double minValue, maxValue;
    double speed;
    Ease transition;

    /// Shows how far `value` lies along the range: nothing before its start, and more than full
    /// beyond its end. A range without length shows 0 and never calls back.
    void setValue(double value, bool animated = false, Completion onComplete = {});
    /// 1 is full. `onComplete` is called once, when the last fill has arrived. A change that is
    /// under way runs on beside this one.
    void setPercent(double percent, bool animated = false, Completion onComplete = {});

    double value() const { return value_; }
    double percent() const { return percent_; }
    const std::vector<LoadingBarFill>& fillImages() const { return fillImages_; }
    /// Null where the bar has none.
    Node* background() const { return background_.get(); }
    Node* foreground() const { return foreground_.get(); }
    Vec2 orientation() const { return orientation_; }
    Vec2 fillAnchor() const { return fillAnchor_; }

private:
    explicit KWLoadingBar(const LoadingBarParams& params);

    LoadingBarFill makeFill(const LoadingBarFillParams& own, const LoadingBarParams& bar) const;
    void bringTo(const LoadingBarFill& fill, double percent, bool animated, Completion onArrival);
    void moveAnimation(const LoadingBarFill& fill, Vec2 goal, bool animated, Completion onArrival);
    void scaleAnimation(const LoadingBarFill& fill, Vec2 goal, bool animated, Completion onArrival);
    double timeFor(const LoadingBarFill& fill, Vec2 distance) const;

    const Vec2 orientation_, fillAnchor_;
    Ref<Node> background_, foreground_;
    std::vector<LoadingBarFill> fillImages_;
    double value_ = 0;
    double percent_ = 0;
};

}  // namespace kw
