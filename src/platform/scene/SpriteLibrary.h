#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Facilities.h"
#include "platform/scene/Sprite.h"

namespace kw {

/// A run of a sheet's frames, with named sequences within it.
class SpriteSet {
public:
    /// The sequence that every set has: all of its frames, one to a display frame, without end.
    static constexpr std::string_view kDefaultSequence = "default";

    /// Throws when the sheet lacks one of the frames.
    SpriteSet(Ref<ImageSheet> sheet, int startFrame, int frameCount);

    /// Adds a sequence for the sprites made from now on. `startFrame` counts from the set's first
    /// frame, which is 1, and `time` is that of one pass. Throws when it leaves the set.
    void add(std::string name, int startFrame, int frameCount, double time, int loopCount = 0,
             LoopDirection loopDirection = LoopDirection::Forward);

    const Ref<ImageSheet>& sheet() const { return sheet_; }
    const std::vector<SpriteSequence>& sequences() const { return sequences_; }

private:
    Ref<ImageSheet> sheet_;
    std::vector<SpriteSequence> sequences_;
};

/// The older way to animate, by sprite sets. It is an object because its users are handed it.
class SpriteLibrary : public virtual Object {
public:
    virtual Ref<Sprite> newSprite(const SpriteSet& set);
    /// Pauses on the first frame of a sequence. An empty name is the default one.
    virtual void prepare(Sprite& sprite, std::string_view sequence);
    virtual void play(Sprite& sprite);
};

inline SpriteLibrary& spriteLibrary() {
    return facility<SpriteLibrary>();
}

}  // namespace kw
