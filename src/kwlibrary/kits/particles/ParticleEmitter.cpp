/*
 * Keeps the state of an emitter's run and works out where its particles are born. Starting sets
 * the time window of each attached type, and stopping clears the active flags; the emission itself
 * is left to the caller. A shape is a chain of nested groups below the emitter, so it moves and
 * turns with it, and nextSpot picks a birth point from that chain or falls back on the emitter's
 * own position.
 */
#include "kwlibrary/kits/particles/ParticleEmitter.h"

#include "platform/audio/Audio.h"
#include "platform/base/Random.h"
#include "platform/scene/Shapes.h"

namespace kw {

namespace {

constexpr double kArrowStrokeWidth = 3;
constexpr Color kSegmentColor = {1, 1, 0};

}  // namespace

ParticleEmitter::ParticleEmitter(std::string_view emitterName, const ParticleEmitterDef& def,
                                 Color markerColor)
    : name(emitterName), loop(def.loop), autoDestroy(def.autoDestroy) {
    setPosition(def.x, def.y);
    rotation = def.rotation;
    isVisible = def.visible;
    arrow_ = add<Line>({.points = {{-8, 0}, {8, 0}, {0, -24}, {-8, 0}},
                        .strokeColor = markerColor,
                        .strokeWidth = kArrowStrokeWidth});
}

ParticleEmitter::Attachment* ParticleEmitter::attachmentOf(std::string_view typeName) {
    for (Attachment& attachment : attachments_) {
        if (attachment.type->name == typeName) return &attachment;
    }
    return nullptr;
}

int ParticleEmitter::detachType(std::string_view typeName) {
    return static_cast<int>(std::erase_if(
        attachments_, [&](const Attachment& attached) { return attached.type->name == typeName; }));
}

void ParticleEmitter::start(double now, bool isOneShot) {
    isActive_ = true;
    isOneShot_ = isOneShot;
    startTime_ = now;
    // Only forgets the channel, so that playSoundIfDue can play again in this run; a sound still
    // playing is not stopped.
    soundChannel_ = 0;
    for (Attachment& attachment : attachments_) {
        // Started at 10000, a delay of 500 and a duration of 2000 give a window from 10500 to
        // 12500.
        attachment.startTime = now + attachment.delay;
        attachment.endTime = attachment.startTime + attachment.duration;
        attachment.particlesToEmit = 0;
        attachment.active = true;
    }
}

void ParticleEmitter::stop() {
    if (sound_.autoStop && soundChannel_ > 0) audio().stop(std::exchange(soundChannel_, 0));
    isActive_ = false;
    for (Attachment& attachment : attachments_) {
        attachment.active = false;
    }
}

bool ParticleEmitter::hasActiveAttachment() const {
    return std::any_of(attachments_.begin(), attachments_.end(),
                       [](const Attachment& attachment) { return attachment.active; });
}

void ParticleEmitter::follow() {
    const Node* target = target_.FollowTarget.get();
    if (!target || !target->parent()) return;
    const Vec2 point = target->position() + Vec2{target_.xOffset, target_.yOffset};
    // The two nodes may sit in different groups, so the point passes through content coordinates.
    // The emitter must itself be in a group.
    setPosition(parent()->contentToLocal(target->parent()->localToContent(point)));
    if (target_.followRotation) rotation = target->rotation + target_.followRotationOffset;
}

void ParticleEmitter::playSoundIfDue(double now) {
    // A channel of 0 means not yet played in this run. The emitter's activity is not checked, so
    // after an autoStop, which sets 0 again, a call could start the sound anew.
    if (!sound_.sound || soundChannel_ != 0 || now - startTime_ <= sound_.soundDelay) return;
    const PlayDef& options = sound_.SoundProperties;
    if (options.channel > 0) audio().stop(options.channel);
    soundChannel_ = audio().play(sound_.sound, options).channel;
}

void ParticleEmitter::defineShape(const EmissionShapeDef& def) {
    deleteShape();
    shape_ = add<Group>();
    shapeUsesEmitterRotation_ = def.useEmitterRotation;
    isShapeCornersOnly_ = def.cornersOnly;

    Segment previous = {shape_};
    for (std::size_t i = 0; i + 1 < def.lines.size(); i += 2) {
        const Segment segment = {previous.group->add<Group>(), def.lines[i], def.lines[i + 1]};
        segment.group->x = previous.length;
        // Each group inherits the turns of those before it, so it gets only the difference: angles
        // of 30 and 90 give rotations of 30 and 60, which add up to 90.
        segment.group->rotation = segment.angle - previous.angle;
        if (def.visible) {
            segment.group->add<Line>(
                {.points = {{0, 0}, {segment.length, 0}}, .strokeColor = kSegmentColor});
        }
        segments_.push_back(segment);
        previous = segment;
    }
}

bool ParticleEmitter::deleteShape() {
    if (!shape_) return false;
    // nextSpot goes by this list alone to tell whether there is a shape, so it must be emptied
    // along with the nodes.
    segments_.clear();
    removeNode(shape_);
    return true;
}

ParticleEmitter::Spot ParticleEmitter::nextSpot() const {
    if (segments_.empty()) return {position(), rotation};
    // Each segment is as likely as the next, whatever its length, so births lie denser on the
    // short ones.
    const Segment& segment = segments_[rng().between(0, static_cast<int>(segments_.size()) - 1)];
    const double along = isShapeCornersOnly_ ? 0 : rng().unit() * segment.length;
    return {parent()->contentToLocal(segment.group->localToContent({along, 0})),
            rotation + (shapeUsesEmitterRotation_ ? 0 : segment.angle)};
}

}  // namespace kw
