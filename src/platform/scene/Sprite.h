#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Image.h"

namespace kw {

enum class LoopDirection { Forward, Bounce };

struct SpriteSequence {
    std::string name;
    std::vector<int> frames;  ///< Frame numbers of the sheet.
    /// Milliseconds for one pass over the frames. Absent: one picture to a display frame.
    std::optional<double> time;
    int loopCount = 0;  ///< How often it plays; 0 is without end.
    LoopDirection loopDirection = LoopDirection::Forward;
};

enum class SpritePhase { Began, Next, Bounce, Loop, Ended };

/// An image that plays named sequences of its sheet's frames. It starts paused on the first frame
/// of its first sequence.
class Sprite : public Image {
public:
    Sprite(Ref<ImageSheet> sheet, std::vector<SpriteSequence> sequences);

    double timeScale = 1;
    Signal<SpritePhase> animationEvent;

    /// Pauses on the sequence's first frame. An unknown name warns and changes nothing.
    void setSequence(std::string_view name);
    const std::string& sequence() const;

    /// The position within the sequence, from 1.
    int frame() const;
    void setFrame(int position);
    int numFrames() const;

    void play();
    void pause();
    bool isPlaying() const;

protected:
    void releaseReferences() override;

private:
    const SpriteSequence& current() const { return sequences_[sequence_]; }
    void rewind();
    void showStep(int step);
    double stepTime() const;
    void tick(double time);
    SpritePhase takeStep();

    std::vector<SpriteSequence> sequences_;
    std::size_t sequence_ = 0;
    /// Counts the pictures of one loop from 0, and runs on through the way back of a bounce.
    int step_ = 0;
    int loopsDone_ = 0;
    double timeInStep_ = 0;
    double lastTime_ = 0;
    bool hasBegun_ = false;
    bool hasEnded_ = false;
    Listener frames_;
};

}  // namespace kw
