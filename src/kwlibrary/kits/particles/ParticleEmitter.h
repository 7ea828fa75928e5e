#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/kits/particles/ParticleType.h"

namespace kw {

class Line;

struct ParticleEmitterDef {
    double x = 0;
    double y = 0;
    double rotation = 0;       ///< The direction of emission; 0 is up.
    bool visible = false;      ///< Shows its marker. It emits all the same.
    bool loop = false;         ///< Starts again when a run ends.
    bool autoDestroy = false;  ///< Deletes itself when a run ends without looping.
};

struct EmitterSound {
    SoundHandle sound;
    double soundDelay = 0;  ///< Milliseconds after the start.
    bool autoStop = false;  ///< Stopping the emitter stops the sound.
    PlayDef SoundProperties = {.channel = 1};
};

struct EmitterTarget {
    Weak<Node> FollowTarget;
    bool followRotation = false;
    double followRotationOffset = 0;
    /// Added to the target's position, in its own group.
    double xOffset = 0, yOffset = 0;
};

/// A chain of straight segments from the emitter's origin, along which particles are born.
struct EmissionShapeDef {
    /// Length, angle, length, angle... An angle of 0 runs to the emitter's right.
    std::vector<double> lines;
    /// Without it, particles leave each segment at right angles, to the left of its way.
    bool useEmitterRotation = false;
    bool cornersOnly = false;  ///< Only where a segment starts.
    bool visible = false;
};

/// Marks where, and in which direction, particles are born. Move, turn, fade or insert it like any
/// group: its particles go into the group that holds it. Everything else goes through
/// `KWParticles`.
class ParticleEmitter : public Group {
public:
    /// A type that the emitter emits. Times are in milliseconds.
    struct Attachment {
        Ref<ParticleType> type;
        double emissionRate = 0;  ///< Particles a millisecond.
        double delay = 0;
        double duration = 0;
        double startTime = 0, endTime = 0;
        double particlesToEmit = 0;  ///< Owed, with the fraction left from earlier frames.
        bool active = false;
    };

    ParticleEmitter(std::string_view emitterName, const ParticleEmitterDef& def, Color markerColor);

    const std::string name;
    bool loop;
    bool autoDestroy;

    bool isActive() const { return isActive_; }
    /// The system time at which its last run started, and whether that is one of single bursts.
    double startTime() const { return startTime_; }
    bool oneShot() const { return isOneShot_; }
    const EmitterSound& sound() const { return sound_; }
    const EmitterTarget& target() const { return target_; }
    /// In the order of attaching.
    const std::vector<Attachment>& attachments() const { return attachments_; }
    /// The channel of its sound; 0 until that has started in this run.
    int soundChannel() const { return soundChannel_; }
    const Line& arrow() const { return *arrow_; }

private:
    friend class KWParticles;

    struct Segment {
        Ref<Group> group;
        double length = 0;
        double angle = 0;
    };

    struct Spot {
        Vec2 point;  ///< In the emitter's group.
        double baseRotation = 0;
    };

    Attachment* attachmentOf(std::string_view typeName);
    /// Gives how many were detached.
    int detachType(std::string_view typeName);

    void start(double now, bool isOneShot);
    void stop();
    void follow();
    void playSoundIfDue(double now);
    bool hasActiveAttachment() const;

    void defineShape(const EmissionShapeDef& def);
    /// Tells whether there was one.
    bool deleteShape();
    Spot nextSpot() const;

    bool isActive_ = false;
    bool isOneShot_ = false;
    double startTime_ = 0;
    double scale_ = 1;
    std::vector<Attachment> attachments_;
    Listener killListener_;
    EmitterSound sound_;
    int soundChannel_ = 0;
    EmitterTarget target_;
    Ref<Line> arrow_;

    Ref<Group> shape_;
    std::vector<Segment> segments_;
    bool shapeUsesEmitterRotation_ = false;
    bool isShapeCornersOnly_ = false;
};

}  // namespace kw
