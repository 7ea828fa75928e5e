/*
 * Plays sequences of sheet frames by counting steps in time. While playing, a listener on the
 * event loop's frame event feeds tick(), which gathers the elapsed time and takes as many steps as
 * it covers, reporting each to animationEvent. The step number, not the picture, is the state that
 * moves; frame() turns it into a position, which also serves the way back of a bounce.
 */
#include "platform/scene/Sprite.h"

#include <algorithm>

#include "platform/base/Console.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

/// Milliseconds. Covers the rounding in sums of frame times.
constexpr double kTolerance = 1e-5;
/// Milliseconds. Bounds the work of one display frame.
constexpr double kShortestStep = 1;

int firstFrameOf(const std::vector<SpriteSequence>& sequences) {
    const auto hasFrames = [](const SpriteSequence& sequence) { return !sequence.frames.empty(); };
    check(!sequences.empty() && std::all_of(sequences.begin(), sequences.end(), hasFrames),
          "A sprite needs a sequence, and every sequence a frame");
    return sequences.front().frames.front();
}

}  // namespace

// The base is built before sequences_, so the check and the first frame use the parameter before
// it is moved from.
Sprite::Sprite(Ref<ImageSheet> sheet, std::vector<SpriteSequence> sequences)
    : Image(std::move(sheet), firstFrameOf(sequences)), sequences_(std::move(sequences)) {}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::find_if(sequences_.begin(), sequences_.end(),
                                    [name](const auto& sequence) { return sequence.name == name; });
    if (found == sequences_.end()) return print("WARNING: The sprite has no sequence ", name);
    pause();
    sequence_ = static_cast<std::size_t>(found - sequences_.begin());
    rewind();
}

const std::string& Sprite::sequence() const {
    return current().name;
}

int Sprite::frame() const {
    // With 4 frames, steps 0 to 3 give positions 1 to 4, and steps 4, 5 and 6 of a bounce give 3,
    // 2 and 1.
    return step_ < numFrames() ? step_ + 1 : 2 * numFrames() - 1 - step_;
}

// Clearing hasEnded_ lets play() go on from here instead of rewinding. The loops done so far still
// count.
void Sprite::setFrame(int position) {
    hasEnded_ = false;
    timeInStep_ = 0;
    showStep(std::clamp(position, 1, numFrames()) - 1);
}

int Sprite::numFrames() const {
    return static_cast<int>(current().frames.size());
}

void Sprite::play() {
    if (isPlaying()) return;
    if (hasEnded_) rewind();
    // Starts the clock afresh, so that the time spent paused does not count.
    lastTime_ = eventLoop().now();
    frames_ =
        eventLoop().enterFrame.listen(*this, [this](const FrameEvent& event) { tick(event.time); });
}

void Sprite::pause() {
    frames_.remove();
}

bool Sprite::isPlaying() const {
    return frames_.isActive();
}

void Sprite::releaseReferences() {
    Image::releaseReferences();
    animationEvent.clear();
}

void Sprite::rewind() {
    hasBegun_ = false;
    loopsDone_ = 0;
    setFrame(1);
}

void Sprite::showStep(int step) {
    step_ = step;
    const int number = current().frames[frame() - 1];
    if (number != frameNumber()) showFrame(number);
}

double Sprite::stepTime() const {
    const double passTime = current().time.value_or(0);
    return passTime > 0 ? std::max(kShortestStep, passTime / numFrames())
                        : eventLoop().frameInterval();
}

void Sprite::tick(double time) {
    timeInStep_ += (time - std::exchange(lastTime_, time)) * timeScale;
    if (!std::exchange(hasBegun_, true)) animationEvent.emit(SpritePhase::Began);
    // Both conditions are read anew each round, because a listener may pause the sprite or change
    // its sequence.
    while (isPlaying() && timeInStep_ + kTolerance >= stepTime()) {
        // The remainder carries over, so the pace holds on average: 130 ms with steps of 125
        // leaves 5 for the next.
        timeInStep_ -= stepTime();
        animationEvent.emit(takeStep());
    }
}

SpritePhase Sprite::takeStep() {
    const bool bounces = current().loopDirection == LoopDirection::Bounce && numFrames() > 1;
    // A bounce over 4 frames has steps 0 to 6: it turns at step 3 and is back on the first picture
    // at step 6.
    const int lastStep = bounces ? 2 * (numFrames() - 1) : numFrames() - 1;
    if (step_ < lastStep) {
        showStep(step_ + 1);
        return bounces && step_ == numFrames() - 1 ? SpritePhase::Bounce : SpritePhase::Next;
    }
    // A count of 0 never ends. Otherwise the sprite stops without another step, so the last
    // picture stays on show.
    if (current().loopCount > 0 && ++loopsDone_ >= current().loopCount) {
        pause();
        hasEnded_ = true;
        return SpritePhase::Ended;
    }
    // A bounce has come back to the first picture already.
    showStep(bounces ? 1 : 0);
    return SpritePhase::Loop;
}

}  // namespace kw
