#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/kits/particles/Particle.h"

namespace kw {

/// What a field does to the particles inside it. A force falls from the field's full strength at
/// its centre to nothing at its rim.
enum class FXMode {
    Attract,
    Repel,  ///< A particle without a body is deflected instead.
    Kill,
    Push,         ///< In the direction of the field's rotation.
    SetVelocity,  ///< In that direction, to `strength` units a second.
};

struct FXFieldDef {
    FXMode mode = FXMode::Attract;
    double x = 0;
    double y = 0;
    double strength = 1;
    double radius = 1;
    bool visible = false;  ///< Shows its marker. It acts all the same.
    int fxID = 0;          ///< It acts only on particle types with the same id.
};

class FXField;

enum class FXPhase { Enter, Leave };

/// A particle is in one field at a time as far as events go: across overlapping fields it enters
/// the first and leaves the last.
struct FXEvent {
    std::string_view name;  ///< The field's.
    FXPhase phase = FXPhase::Enter;
    FXField& field;
    Particle& particle;
    double x = 0;
    double y = 0;
    std::string_view particleType;
};

/// A round area that acts on particles. Its position is compared with theirs as it stands, so keep
/// it in a group with the same coordinates.
class FXField : public Group {
public:
    FXField(std::string_view fieldName, int id, const FXFieldDef& def, Color markerColor);

    const std::string name;
    const int uniqueID;
    FXMode mode;
    double strength;
    double radius;
    int fxID;
    bool enabled = true;

    /// Sent only while the field has a listener from `AddFXListener`.
    Signal<const FXEvent&> event;

protected:
    void releaseReferences() override;

private:
    friend class KWParticles;

    void addMarker(Color color);
    void visit(Particle& particle, const ParticleStep& step);
    void send(FXPhase phase, Particle& particle);
    void actOnBody(Body& body, Vec2 at, double distance) const;
    Vec2 changedSpeed(const Particle& particle, double distance) const;
    double powerAt(double distance) const;

    Listener listener_;
};

}  // namespace kw
