#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kwlibrary/core/Rgb255.h"
#include "kwlibrary/core/SheetInfo.h"
#include "platform/audio/Play.h"
#include "platform/base/Value.h"
#include "platform/physics/Body.h"
#include "platform/scene/Group.h"
#include "platform/scene/SpriteLibrary.h"
#include "platform/scene/Text.h"

namespace kw {

/// Where around the emission point a particle is born. Only the line turns with the emitter.
enum class EmissionShape { Point, Line, Ring, Disc };
enum class RandomMotion { Off, Abrupt, Smooth };

/// A frame's name or its number.
using ParticleFrame = std::variant<std::string, int>;
using ParticleTapListener = std::function<bool(const TapEvent&)>;
using ParticleTouchListener = std::function<bool(const TouchEvent&)>;

/// What the particles of one type look like, how they start and how they change.
///
/// Angles are degrees, clockwise from straight up. Speeds and changes are per second, and times are
/// milliseconds. Each particle adds a random share of a `...Variation` to the value before it.
struct ParticleProperties {
    std::string name;  ///< What events call the type. Empty: the name it is created under.

    // The looks: the first of these four that is given.

    /// A random one of `frames`, or with `AnimationInfo` a playing sprite.
    Ref<kw::ImageSheet> ImageSheet;
    const kw::SheetInfo* SheetInfo = nullptr;
    std::vector<ParticleFrame> frames;
    std::vector<SpriteSequence> AnimationInfo;

    std::optional<std::string> text;
    std::string font = kSystemFont;
    double fontSize = 12;
    Rgb255 textColor = {255, 255, 255};  ///< `colorStart` replaces it before it shows.

    /// A sprite of the library given to `UseSpriteAPI`.
    Ref<kw::SpriteSet> SpriteSet;
    std::string animSequence;

    /// A random one of these files.
    std::vector<std::string> imagePath;
    double imageWidth = 16, imageHeight = 16;

    double xReference = 0.5, yReference = 0.5;  ///< The anchor.
    BlendMode blendMode = BlendMode::Normal;
    Rgb255 colorStart = {255, 255, 255};
    Rgb255 colorChange;
    /// Takes the particles instead of the emitter's group. None are made once it is gone.
    std::optional<Weak<Group>> DrawParent;
    ParticleTapListener TapListener;
    ParticleTouchListener TouchListener;
    std::vector<SoundHandle> sounds;  ///< A random one plays at each birth.
    PlayDef soundProps;

    // Placement and motion. Lengths are multiplied by the emitter's scale.

    EmissionShape emissionShape = EmissionShape::Point;
    double emissionRadius = 0;  ///< For the line, half of its length.
    /// Walks the shape by this many units or degrees from `lastEmissionStep`, and not at random.
    std::optional<double> emissionStep;
    double lastEmissionStep = 0;
    double xOffset = 0, yOffset = 0;

    double velocityStart = 0, velocityVariation = 0;
    double velocityChange = 0;  ///< As a share of the speed; negative brakes.
    double directionStart = 0;
    double directionVariation = 0;           ///< Centred on the direction.
    double weight = 0, weightVariation = 0;  ///< 1 is the pull of the earth: 980 units.

    double rotationStart = 0, rotationVariation = 0, rotationChange = 0;
    bool useEmitterRotation = true;
    bool autoOrientation = false;  ///< Always faces the way it moves.
    /// Starts turned towards the emission point, or with false away from it, and moves that way.
    std::optional<bool> faceEmitter;

    RandomMotion randomMotionMode = RandomMotion::Off;
    double randomMotionInterval = 0;
    double randomMotionAmount = 0;  ///< The range of a new heading, centred on the last.

    bool bounceX = false, bounceY = false;  ///< Off the sides of `drawArea`.
    double bounciness = 1;
    bool killOutsideScreen = true;   ///< Ends on leaving `drawArea`.
    std::optional<Bounds> drawArea;  ///< In content units. Absent: 0, 0 to the content size.

    /// Makes each particle a dynamic body. The caller starts the physics world.
    std::optional<BodyDef> PhysicsMaterial;
    std::optional<BodyProperties> PhysicsProperties;  ///< Set on each body once it is made.
    int fxID = 0;                                     ///< Only fields with the same id act on it.

    // Opacity and scale each change at their "in" speed until their delay is over, and from then on
    // at their "out" speed, unless that is 0. Going out ends the particle, or with a loop starts
    // over from the start value.

    double alphaStart = 1, alphaVariation = 0;
    double alphaMax = 1, alphaMaxVariation = 0;
    double alphaMin = 0, alphaMinVariation = 0;
    double fadeInSpeed = 0, fadeOutSpeed = 0, fadeOutDelay = 0;
    std::optional<bool> fadeLoop;

    double scaleStart = 1, scaleVariation = 0;
    double scaleInSpeed = 0, scaleOutSpeed = 0, scaleOutDelay = 0;
    std::optional<bool> scaleLoop;
    double scaleMax = 0;  ///< 0 is no limit.

    double lifeTime = 1000;

    /// The caller's own flags, numbers and texts, which can be set by name like the rest.
    std::map<std::string, Value, std::less<>> extras;
};

/// A value for any one property. A whole number also serves for a fraction or for an enumerator,
/// one path or sound for a list of them, and 0 for no change of colour.
using ParticleValue =
    std::variant<bool, int, double, std::string, BlendMode, EmissionShape, RandomMotion, Rgb255,
                 Bounds, Ref<ImageSheet>, const SheetInfo*, std::vector<ParticleFrame>,
                 std::vector<SpriteSequence>, Ref<SpriteSet>, std::vector<std::string>, Weak<Group>,
                 ParticleTapListener, ParticleTouchListener, SoundHandle, std::vector<SoundHandle>,
                 PlayDef, BodyDef, BodyProperties>;

/// Sets a property by its name. False when there is none of that name, or it is absent: what a type
/// was made without cannot be added. Throws when the value is of the wrong kind.
bool setProperty(ParticleProperties& properties, std::string_view name, const ParticleValue& value);

/// "boolean", "number", "string", "function" or "table", as messages name the kinds.
std::string_view kindOf(const ParticleValue& value);

}  // namespace kw
