/*
 * Sets a particle property from its name and a value of varying type. A table pairs each name with
 * a function made for that member, and the caller's extras are searched after it. The function
 * first asks whether the property is present, then lets an overload of assign, chosen by the
 * member's type, take or refuse the value. The outcome becomes true, false or an error.
 */
#include "kwlibrary/kits/particles/ParticleProperties.h"

#include <type_traits>

#include "platform/base/Format.h"

namespace kw {

namespace {

using P = ParticleProperties;

// Absent makes setProperty return false, while WrongKind makes it throw.
enum class Outcome { Set, Absent, WrongKind };

// Whether a property holds a value. Of the lists, only that of the paths does so while empty.

template <class T>
bool isPresent(const T& member) {
    // Pointers, references, functions and optionals count as present when they convert to true.
    // Numbers, flags and enumerators are kept out of that test, or a 0 or false would pass for
    // absent. An optional holding false is still present.
    if constexpr (!std::is_arithmetic_v<T> && !std::is_enum_v<T> &&
                  std::is_constructible_v<bool, T>) {
        return static_cast<bool>(member);
    } else {
        return true;
    }
}

template <class T>
bool isPresent(const std::vector<T>& list) {
    return std::is_same_v<T, std::string> || !list.empty();
}

// Each stores a value that fits the member, and tells whether it did.

template <class T>
bool assignExact(T& member, const ParticleValue& value) {
    // Matches only the very type that the value holds, so an int is not taken for a double here. A
    // refused value leaves the member as it was.
    const T* given = std::get_if<T>(&value);
    if (given) member = *given;
    return given != nullptr;
}

template <class T>
bool assignEnumerator(T& member, const ParticleValue& value, T last) {
    const int* number = std::get_if<int>(&value);
    // A number outside the range falls through to assignExact, which refuses it because it is an
    // int: for EmissionShape, 2 gives Ring and 4 is of the wrong kind. An enumerator added at the
    // end must become the new `last` in the calls below.
    if (!number || *number < 0 || *number > static_cast<int>(last))
        return assignExact(member, value);
    member = static_cast<T>(*number);
    return true;
}

template <class T>
bool assignOneOrMany(std::vector<T>& member, const ParticleValue& value) {
    const T* one = std::get_if<T>(&value);
    if (one) member = {*one};
    return one || assignExact(member, value);
}

template <class T>
bool assign(T& member, const ParticleValue& value) {
    return assignExact(member, value);
}

bool assign(double& member, const ParticleValue& value) {
    const int* whole = std::get_if<int>(&value);
    if (whole) member = *whole;
    return whole || assignExact(member, value);
}

bool assign(EmissionShape& member, const ParticleValue& value) {
    return assignEnumerator(member, value, EmissionShape::Disc);
}

bool assign(RandomMotion& member, const ParticleValue& value) {
    return assignEnumerator(member, value, RandomMotion::Smooth);
}

bool assign(Rgb255& member, const ParticleValue& value) {
    const int* whole = std::get_if<int>(&value);
    // Of the whole numbers only 0 is taken, as a colour with no change; any other falls through
    // and is refused.
    if (!whole || *whole != 0) return assignExact(member, value);
    member = {};
    return true;
}

bool assign(std::vector<std::string>& member, const ParticleValue& value) {
    return assignOneOrMany(member, value);
}

bool assign(std::vector<SoundHandle>& member, const ParticleValue& value) {
    return assignOneOrMany(member, value);
}

// An extra is not bound to the type it began with: a flag may be replaced by a number or a text.
bool assign(Value& member, const ParticleValue& value) {
    const auto take = [&](const auto* given) {
        if (given) member = *given;
        return given != nullptr;
    };
    return take(std::get_if<bool>(&value)) || take(std::get_if<int>(&value)) ||
           take(std::get_if<double>(&value)) || take(std::get_if<std::string>(&value));
}

template <class T>
bool assign(std::optional<T>& member, const ParticleValue& value) {
    // Reads through the optional without a check, so the caller must know that it holds something,
    // as setMember does. Overloads for further types belong above this one, since the call finds
    // only those declared before it.
    return assign(*member, value);
}

template <class T>
Outcome setMember(T& member, const ParticleValue& value) {
    // Presence comes before kind, so a wrong value for an absent property gives false and does not
    // throw. A list of sounds that is set to an empty one counts as absent from then on, and
    // cannot be filled again by name.
    if (!isPresent(member)) return Outcome::Absent;
    return assign(member, value) ? Outcome::Set : Outcome::WrongKind;
}

// With the member as a template argument, each instance has the same plain signature whatever the
// member's type, and fits the one pointer type in Setter.
template <auto member>
Outcome set(P& properties, const ParticleValue& value) {
    return setMember(properties.*member, value);
}

struct Setter {
    std::string_view name;
    Outcome (*set)(P&, const ParticleValue&);
};

// Every property goes by the name of its member, which the macro spells once for both.
// clang-format off
#define BY_NAME(member) Setter{#member, set<&P::member>}
// clang-format on

constexpr Setter kSetters[] = {
    BY_NAME(name),

    // The looks
    BY_NAME(ImageSheet),
    BY_NAME(SheetInfo),
    BY_NAME(frames),
    BY_NAME(AnimationInfo),
    BY_NAME(text),
    BY_NAME(font),
    BY_NAME(fontSize),
    BY_NAME(textColor),
    BY_NAME(SpriteSet),
    BY_NAME(animSequence),
    BY_NAME(imagePath),
    BY_NAME(imageWidth),
    BY_NAME(imageHeight),
    BY_NAME(xReference),
    BY_NAME(yReference),
    BY_NAME(blendMode),
    BY_NAME(colorStart),
    BY_NAME(colorChange),
    BY_NAME(DrawParent),
    BY_NAME(TapListener),
    BY_NAME(TouchListener),
    BY_NAME(sounds),
    BY_NAME(soundProps),

    // Placement and motion
    BY_NAME(emissionShape),
    BY_NAME(emissionRadius),
    BY_NAME(emissionStep),
    BY_NAME(lastEmissionStep),
    BY_NAME(xOffset),
    BY_NAME(yOffset),
    BY_NAME(velocityStart),
    BY_NAME(velocityVariation),
    BY_NAME(velocityChange),
    BY_NAME(directionStart),
    BY_NAME(directionVariation),
    BY_NAME(weight),
    BY_NAME(weightVariation),
    BY_NAME(rotationStart),
    BY_NAME(rotationVariation),
    BY_NAME(rotationChange),
    BY_NAME(useEmitterRotation),
    BY_NAME(autoOrientation),
    BY_NAME(faceEmitter),
    BY_NAME(randomMotionMode),
    BY_NAME(randomMotionInterval),
    BY_NAME(randomMotionAmount),
    BY_NAME(bounceX),
    BY_NAME(bounceY),
    BY_NAME(bounciness),
    BY_NAME(killOutsideScreen),
    BY_NAME(drawArea),
    BY_NAME(PhysicsMaterial),
    BY_NAME(PhysicsProperties),
    BY_NAME(fxID),

    // Opacity and scale
    BY_NAME(alphaStart),
    BY_NAME(alphaVariation),
    BY_NAME(alphaMax),
    BY_NAME(alphaMaxVariation),
    BY_NAME(alphaMin),
    BY_NAME(alphaMinVariation),
    BY_NAME(fadeInSpeed),
    BY_NAME(fadeOutSpeed),
    BY_NAME(fadeOutDelay),
    BY_NAME(fadeLoop),
    BY_NAME(scaleStart),
    BY_NAME(scaleVariation),
    BY_NAME(scaleInSpeed),
    BY_NAME(scaleOutSpeed),
    BY_NAME(scaleOutDelay),
    BY_NAME(scaleLoop),
    BY_NAME(scaleMax),
    BY_NAME(lifeTime),
};

#undef BY_NAME

Outcome setByName(P& properties, std::string_view name, const ParticleValue& value) {
    for (const Setter& setter : kSetters) {
        if (setter.name == name) return setter.set(properties, value);
    }
    // Reached only when no member has the name, so an extra named like a property stays hidden. An
    // unknown name is reported as absent and not added.
    const auto extra = properties.extras.find(name);
    return extra == properties.extras.end() ? Outcome::Absent : setMember(extra->second, value);
}

template <class... Kinds>
bool isOneOf(const ParticleValue& value) {
    return (std::holds_alternative<Kinds>(value) || ...);
}

}  // namespace

bool setProperty(ParticleProperties& properties, std::string_view name,
                 const ParticleValue& value) {
    const Outcome outcome = setByName(properties, name, value);
    if (outcome == Outcome::WrongKind) {
        fail(concat("The particle property ", name, " cannot take this ", kindOf(value)));
    }
    return outcome == Outcome::Set;
}

std::string_view kindOf(const ParticleValue& value) {
    if (isOneOf<bool>(value)) return "boolean";
    // The enumerators of shape and motion count as numbers because they can be given as such,
    // while a blend mode counts as a string. What none of the tests catches, such as a colour or a
    // sound, ends as a table.
    if (isOneOf<int, double, EmissionShape, RandomMotion>(value)) return "number";
    if (isOneOf<std::string, BlendMode>(value)) return "string";
    if (isOneOf<ParticleTapListener, ParticleTouchListener>(value)) return "function";
    return "table";
}

}  // namespace kw
