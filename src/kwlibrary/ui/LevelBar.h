#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kwlibrary/ui/KWText.h"
#include "kwlibrary/ui/KWTransitionImproved.h"
#include "kwlibrary/ui/SoundInfo.h"

namespace kw {

struct LevelBarDef {
    Ref<Label> label;
    Ref<Node> background, fill;
    Ref<Mask> mask;
    std::string levelStringFormat;
    /// From the label's right end to the middle of the bar's left side.
    Vec2 barOffset;
    /// The fill's x from the bar's centre, when empty and when full.
    double minX = 0, maxX = 0;
};

/// A level's name beside a bar whose fill slides behind a mask.
///
/// A call made while the fill is moving is queued. The next queued call runs whenever a fill
/// completes without a callback of its own.
class LevelBar : public Group, public TimerControls, public TweenControls {
public:
    struct Fill {
        double percent = 0;
        bool notAnimated = false;
        double timeFactor = 12;  ///< Milliseconds for each percentage point gained.
        /// Plays until the fill completes.
        Playable sound;
        double soundVolume = 1;
        std::function<void()> onStart;
        std::function<void()> callback;
    };

    struct LevelUp {
        int level = 1;
        /// Plays when the bar is full.
        Playable sound;
        double soundVolume = 1;
        /// Plays while it fills.
        Playable barSound;
        double barSoundVolume = 1;
        std::function<void()> onStart;
        std::function<void()> callback;
    };

    using Def = LevelBarDef;
    explicit LevelBar(const Def& def);

    std::string levelStringFormat;

    Label& levelTextLabel() const { return *levelTextLabel_; }
    Node& fill() const { return *fill_; }
    bool isBusy() const { return isBusy_; }
    /// The last percentage set, which the fill may still be on its way to.
    double currentPercent() const { return currentPercent_.value_or(0); }

    std::string levelString(int level) const;
    void setLevelString(int level) { levelTextLabel_->setText(levelString(level)); }

    void setPercentComplete(const Fill& params);
    void setPercentComplete(double percent, std::function<void()> callback = {});
    /// Fills the bar, shows the new level and empties it again.
    void levelUp(const LevelUp& params);
    void levelUp(int level, std::function<void()> callback = {});

    void addCallbackToActionBuffer(std::function<void()> callback);
    /// Takes the oldest queued call out; empty when there is none.
    std::function<void()> getCallbackFromActionBuffer();

    void pause();
    void resume();
    /// A fill that is stopped never completes, so the bar then stays busy.
    void stop();
    void stopAllSounds();

private:
    void completeFill(const Fill& params);
    double fillXAt(double percent) const { return minX_ + percent / 100 * (maxX_ - minX_); }

    Ref<Label> levelTextLabel_;
    Ref<Node> fill_;
    double minX_, maxX_;
    bool isBusy_ = false;
    std::optional<double> currentPercent_;
    std::vector<std::function<void()>> actionBuffer_;
    /// Every sound that a fill has played.
    std::vector<Playable> sounds_;
};

}  // namespace kw
