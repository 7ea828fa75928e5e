#include "kwlibrary/kits/particles/ParticleProperties.h"

#include <type_traits>

#include "platform/base/Format.h"

namespace kw {

namespace {

using P = ParticleProperties;

enum class Outcome { Set, Absent, WrongKind };

// Whether a property holds a value. Of the lists, only that of the paths does so while empty.

template <class T>
bool isPresent(const T& member) {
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
    const T* given = std::get_if<T>(&value);
    if (given) member = *given;
    return given != nullptr;
}

template <class T>
bool assignEnumerator(T& member, const ParticleValue& value, T last) {
    const int* number = std::get_if<int>(&value);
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
    return assign(*member, value);
}

template <class T>
Outcome setMember(T& member, const ParticleValue& value) {
    if (!isPresent(member)) return Outcome::Absent;
    return assign(member, value) ? Outcome::Set : Outcome::WrongKind;
}

template <auto member>
Outcome set(P& properties, const ParticleValue& value) {
    return setMember(properties.*member, value);
}

struct Setter {
    std::string_view name;
    Outcome (*set)(P&, const ParticleValue&);
};

constexpr Setter kSetters[] = {
    {"name", set<&P::name>},
    {"ImageSheet", set<&P::ImageSheet>},
    {"SheetInfo", set<&P::SheetInfo>},
    {"frames", set<&P::frames>},
    {"AnimationInfo", set<&P::AnimationInfo>},
    {"text", set<&P::text>},
    {"font", set<&P::font>},
    {"fontSize", set<&P::fontSize>},
    {"textColor", set<&P::textColor>},
    {"SpriteSet", set<&P::SpriteSet>},
    {"animSequence", set<&P::animSequence>},
    {"imagePath", set<&P::imagePath>},
    {"imageWidth", set<&P::imageWidth>},
    {"imageHeight", set<&P::imageHeight>},
    {"xReference", set<&P::xReference>},
    {"yReference", set<&P::yReference>},
    {"blendMode", set<&P::blendMode>},
    {"colorStart", set<&P::colorStart>},
    {"colorChange", set<&P::colorChange>},
    {"DrawParent", set<&P::DrawParent>},
    {"TapListener", set<&P::TapListener>},
    {"TouchListener", set<&P::TouchListener>},
    {"sounds", set<&P::sounds>},
    {"soundProps", set<&P::soundProps>},
    {"emissionShape", set<&P::emissionShape>},
    {"emissionRadius", set<&P::emissionRadius>},
    {"emissionStep", set<&P::emissionStep>},
    {"lastEmissionStep", set<&P::lastEmissionStep>},
    {"xOffset", set<&P::xOffset>},
    {"yOffset", set<&P::yOffset>},
    {"velocityStart", set<&P::velocityStart>},
    {"velocityVariation", set<&P::velocityVariation>},
    {"velocityChange", set<&P::velocityChange>},
    {"directionStart", set<&P::directionStart>},
    {"directionVariation", set<&P::directionVariation>},
    {"weight", set<&P::weight>},
    {"weightVariation", set<&P::weightVariation>},
    {"rotationStart", set<&P::rotationStart>},
    {"rotationVariation", set<&P::rotationVariation>},
    {"rotationChange", set<&P::rotationChange>},
    {"useEmitterRotation", set<&P::useEmitterRotation>},
    {"autoOrientation", set<&P::autoOrientation>},
    {"faceEmitter", set<&P::faceEmitter>},
    {"randomMotionMode", set<&P::randomMotionMode>},
    {"randomMotionInterval", set<&P::randomMotionInterval>},
    {"randomMotionAmount", set<&P::randomMotionAmount>},
    {"bounceX", set<&P::bounceX>},
    {"bounceY", set<&P::bounceY>},
    {"bounciness", set<&P::bounciness>},
    {"killOutsideScreen", set<&P::killOutsideScreen>},
    {"drawArea", set<&P::drawArea>},
    {"PhysicsMaterial", set<&P::PhysicsMaterial>},
    {"PhysicsProperties", set<&P::PhysicsProperties>},
    {"fxID", set<&P::fxID>},
    {"alphaStart", set<&P::alphaStart>},
    {"alphaVariation", set<&P::alphaVariation>},
    {"alphaMax", set<&P::alphaMax>},
    {"alphaMaxVariation", set<&P::alphaMaxVariation>},
    {"alphaMin", set<&P::alphaMin>},
    {"alphaMinVariation", set<&P::alphaMinVariation>},
    {"fadeInSpeed", set<&P::fadeInSpeed>},
    {"fadeOutSpeed", set<&P::fadeOutSpeed>},
    {"fadeOutDelay", set<&P::fadeOutDelay>},
    {"fadeLoop", set<&P::fadeLoop>},
    {"scaleStart", set<&P::scaleStart>},
    {"scaleVariation", set<&P::scaleVariation>},
    {"scaleInSpeed", set<&P::scaleInSpeed>},
    {"scaleOutSpeed", set<&P::scaleOutSpeed>},
    {"scaleOutDelay", set<&P::scaleOutDelay>},
    {"scaleLoop", set<&P::scaleLoop>},
    {"scaleMax", set<&P::scaleMax>},
    {"lifeTime", set<&P::lifeTime>},
};

Outcome setByName(P& properties, std::string_view name, const ParticleValue& value) {
    for (const Setter& setter : kSetters) {
        if (setter.name == name) return setter.set(properties, value);
    }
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
    if (isOneOf<int, double, EmissionShape, RandomMotion>(value)) return "number";
    if (isOneOf<std::string, BlendMode>(value)) return "string";
    if (isOneOf<ParticleTapListener, ParticleTouchListener>(value)) return "function";
    return "table";
}

}  // namespace kw
