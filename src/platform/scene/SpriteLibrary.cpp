/*
 * Builds sprites from runs of consecutive sheet frames. A set holds its whole run as its first
 * sequence, and the sequences added later are numbered within that run and checked against it.
 * Preparing and playing are passed on to the sprite.
 */
#include "platform/scene/SpriteLibrary.h"

#include <numeric>

namespace kw {

namespace {

/// `count` of the frames numbered from `first` to `last`, beginning with the `start`th.
std::vector<int> runWithin(int first, int last, int start, int count) {
    // Of frames 1 to 10, a start of 8 leaves room for a count of 3, as 10 - 7 = 3; a count of 4
    // fails.
    check(start >= 1 && count >= 1 && count <= last - first + 1 - (start - 1),
          "A run of sprite frames must lie within its sheet and its set");
    std::vector<int> frames(count);
    std::iota(frames.begin(), frames.end(), first + start - 1);
    return frames;
}

}  // namespace

SpriteSet::SpriteSet(Ref<ImageSheet> sheet, int startFrame, int frameCount)
    : sheet_(std::move(sheet)) {
    check(sheet_ != nullptr, "A sprite set needs a sheet");
    // Must stay first: add() reads the set's range from it, and a new sprite starts on it.
    sequences_.push_back({.name = std::string(kDefaultSequence),
                          .frames = runWithin(1, sheet_->frameCount(), startFrame, frameCount)});
}

void SpriteSet::add(std::string name, int startFrame, int frameCount, double time, int loopCount,
                    LoopDirection loopDirection) {
    const std::vector<int>& all = sequences_.front().frames;
    // The new entry is complete before push_back can reallocate the list, so reading through `all`
    // is still valid here.
    sequences_.push_back({.name = std::move(name),
                          .frames = runWithin(all.front(), all.back(), startFrame, frameCount),
                          .time = time,
                          .loopCount = loopCount,
                          .loopDirection = loopDirection});
}

Ref<Sprite> SpriteLibrary::newSprite(const SpriteSet& set) {
    return make<Sprite>(set.sheet(), set.sequences());
}

void SpriteLibrary::prepare(Sprite& sprite, std::string_view sequence) {
    sprite.setSequence(sequence.empty() ? SpriteSet::kDefaultSequence : sequence);
}

void SpriteLibrary::play(Sprite& sprite) {
    sprite.play();
}

}  // namespace kw
