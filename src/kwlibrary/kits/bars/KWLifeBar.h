#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kwlibrary/kits/bars/AnimatedGroup.h"

namespace kw {

class KWLifeBar;
class LabeledLifeBar;

/// What shows a segment's share: the position or the scale, of its fill or of the bar's one mask.
enum class LifeBarAnimation { Move, MoveMask, ScaleFill, ScaleMask };
inline constexpr auto kLifeBarAnimationMove = LifeBarAnimation::Move;
inline constexpr auto kLifeBarAnimationMoveMask = LifeBarAnimation::MoveMask;
inline constexpr auto kLifeBarAnimationScaleFill = LifeBarAnimation::ScaleFill;
inline constexpr auto kLifeBarAnimationScaleMask = LifeBarAnimation::ScaleMask;

/// A game's own way to bring a segment, counted from 1, to `percent`, of which 1 is full. It calls
/// `onComplete` when the segment is there.
using LifeBarAnimationFunction =
    std::function<void(KWLifeBar& bar, int segment, double percent, bool animated,
                       AnimatedGroup::Completion onComplete)>;

struct LifeBarParams {
    /// As the `mask` of a bar that has none.
    static constexpr const char* kNoMask = "";

    std::optional<ImageSpec> backgroundImage, foregroundImage;
    /// One for each segment, each drawn over the one before.
    std::vector<ImageSpec> fillImages;
    /// The file of the fills' mask. Absent: the stock mask of a plain or of a labelled bar.
    std::optional<std::string> mask;

    double initialValue = 0;
    /// What one segment holds.
    double barValue = 0;
    /// Shown by a labelled bar only.
    std::optional<double> totalValue;
    double x = 0, y = 0;

    /// Shortens the way of a moving fill or mask at each end.
    Inset fillInset;
    /// Where the fills and their mask lie in the bar.
    Vec2 fillOffset;
    /// The scales of a full fill and of a full mask.
    Vec2 fillScale = {1, 1}, maskScale = {1, 1};
    double fillAnchorX = 0.5, fillAnchorY = 0.5;
    /// Wins over the anchors.
    std::optional<ReferencePoint> fillReferencePoint;

    /// Content units, or units of scale, in a millisecond. With 0 every step takes 200 ms.
    double speed = 1;
    /// The direction in which the bar fills.
    Vec2 orientation = {1, 0};
    std::variant<LifeBarAnimation, LifeBarAnimationFunction> animation = kLifeBarAnimationMove;
    Ease transition = Ease::Linear;
};

struct LabeledLifeBarParams {
    LifeBarParams bar;

    StyleRef<TextStyle> labelStyle = 1;
    Vec2 labelOffset;
    /// Joins the value and the total, each written by its own pattern.
    std::string labelFormat = "%s/%s";
    std::string valueLabelFormat = "%d", totalLabelFormat = "%d";
    /// The label's.
    double anchorX = 0.5, anchorY = 0.5;
    /// Wins over the anchors.
    std::optional<ReferencePoint> labelReferencePoint;
};

/// A bar of stacked segments. A value of two and a half segments shows two fills whole and half of
/// the third over them. A step for which the bar lacks the fill or the mask shows nothing.
class KWLifeBar : public AnimatedGroup {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWLifeBar";

    static Ref<KWLifeBar> create(const LifeBarParams& params = {});
    static Ref<LabeledLifeBar> newLabeled(const LabeledLifeBarParams& params = {});

    // These are read at each change.
    double barValue;
    double speed;
    std::variant<LifeBarAnimation, LifeBarAnimationFunction> animation;
    Ease transition;
    /// A labelled bar goes on showing the total that it was built with.
    std::optional<double> totalValue;

    /// Fills or drains one segment after another, from where they are. A change that is under way
    /// is dropped, with its callback. Unless animated, `onComplete` is called before this returns.
    virtual void setValue(double value, bool animated = false, Completion onComplete = {});
    void stop() override;

    /// The last value set, even if the bar cannot hold it.
    double value() const { return value_; }
    const std::vector<Ref<Node>>& fillImages() const { return fillImages_; }
    /// Holds the fills and carries the mask.
    Group& fillGroup() const { return *fillGroup_; }
    const Travel& travel() const { return travel_; }
    Vec2 orientation() const { return orientation_; }
    Vec2 fillAnchor() const { return fillAnchor_; }
    Vec2 fillScale() const { return fillScale_; }
    Vec2 maskScale() const { return maskScale_; }

protected:
    KWLifeBar(const LifeBarParams& params, std::string_view stockMask);

    /// Milliseconds for a distance, at a multiple of the bar's speed.
    double timeFor(double distance, double speedFactor = 1) const;

private:
    /// One segment's share of a value.
    struct Level {
        int segment = 1;
        double percent = 0;
    };
    /// A change of value: the segments on the way to `goal` go to `passingPercent`, one by one.
    struct Chain {
        Level goal;
        int direction = 1;
        double passingPercent = 1;
        bool animated = false;
        Completion onComplete;
        int serial = 0;
    };

    void addFills(const LifeBarParams& params);
    int segmentCount() const;
    Level levelOf(double value) const;
    void runChain(const Chain& chain, int segment);
    void bringTo(Level level, bool animated = false, Completion onComplete = {});
    void runBuiltIn(LifeBarAnimation kind, Level level, bool animated, Completion onComplete);
    Vec2 goalOf(LifeBarAnimation kind, double percent) const;

    const Vec2 orientation_, fillAnchor_, fillScale_, maskScale_;
    Ref<Group> fillGroup_;
    std::vector<Ref<Node>> fillImages_;
    Travel travel_;
    double value_ = 0;
    /// Tells the present chain from a dropped one that a game's own animation still calls back.
    int chainSerial_ = 0;
};

/// A life bar with a text, such as "37/100", that counts to the value a little ahead of the fills.
class LabeledLifeBar : public KWLifeBar {
public:
    UpdatableText& label() const { return *label_; }
    const std::string& labelFormat() const { return labelFormat_; }

    void setValue(double value, bool animated = false, Completion onComplete = {}) override;
    void stop() override;
    void pause() override;
    void resume() override;

private:
    friend class KWLifeBar;
    explicit LabeledLifeBar(const LabeledLifeBarParams& params);

    std::string labelFormat_;
    Ref<UpdatableText> label_;
};

}  // namespace kw
