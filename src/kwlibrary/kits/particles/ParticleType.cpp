/*
 * Turns a set of particle properties into nodes, birth places and sounds. `prepare` derives the
 * rates per millisecond, in the constructor and again after a caller's edits. `newNode` takes the
 * first source of looks that is given, in the order sheet, text, sprite set, image file.
 * `nextPlace` gets its angle or offset from `nextStep`, whose last position is kept in
 * `properties`, so successive births of a type continue one sequence.
 */
#include "kwlibrary/kits/particles/ParticleType.h"

#include "kwlibrary/core/KWImageSheets.h"
#include "kwlibrary/kits/particles/Heading.h"
#include "platform/audio/Audio.h"
#include "platform/base/Console.h"
#include "platform/base/Random.h"

namespace kw {

namespace {

constexpr double kLeastScale = 0.0001;
constexpr double kFullTurn = 360;
constexpr double kToTheLeft = -90;

// The list must not be empty, or the range would be 0 to -1. Callers test for that first.
template <class T>
const T& anyOf(const std::vector<T>& choices) {
    return choices[rng().between(0, static_cast<int>(choices.size()) - 1)];
}

}  // namespace

ParticleType::ParticleType(std::string_view typeName, ParticleProperties given)
    : name(typeName), properties(std::move(given)) {
    if (properties.name.empty()) properties.name = name;
    prepare();
}

void ParticleType::prepare() {
    ParticleProperties& p = properties;
    if (p.scaleStart <= 0) p.scaleStart = kLeastScale;
    // A `velocityStart` of 150 per second, for example, gives a `vs` of 0.15 per millisecond.
    rates_ = {.vs = p.velocityStart * kPerSecond,
              .vv = p.velocityVariation * kPerSecond,
              .vc = p.velocityChange * kPerSecond,
              .rc = p.rotationChange * kPerSecond,
              .fi = p.fadeInSpeed * kPerSecond,
              .fo = p.fadeOutSpeed * kPerSecond,
              .si = p.scaleInSpeed * kPerSecond,
              .so = p.scaleOutSpeed * kPerSecond,
              .we = p.weight * kPerSecond,
              .wv = p.weightVariation * kPerSecond,
              .ccR = p.colorChange.r * kPerSecond,
              .ccG = p.colorChange.g * kPerSecond,
              .ccB = p.colorChange.b * kPerSecond};
}

Ref<Node> ParticleType::newNode(SpriteLibrary* spriteApi) {
    const ParticleProperties& p = properties;
    // A sprite set counts only without a sheet or a text, and its sprite is returned before the
    // anchor is set.
    if (p.SpriteSet && !p.ImageSheet && !p.text) return newSetSprite(spriteApi);
    Ref<Node> node = newAnchoredNode();
    if (node) node->setAnchor(p.xReference, p.yReference);
    return node;
}

Ref<Node> ParticleType::newAnchoredNode() {
    const ParticleProperties& p = properties;
    if (p.ImageSheet) return newSheetNode();
    if (!p.text) return newFileImage();
    return make<Text>(
        {.text = *p.text, .font = p.font, .fontSize = p.fontSize, .color = p.textColor.toColor()});
}

Ref<Node> ParticleType::newSheetNode() const {
    const ParticleProperties& p = properties;
    if (!p.AnimationInfo.empty()) {
        const auto sprite = newSprite(p.ImageSheet, p.AnimationInfo);
        sprite->play();
        return sprite;
    }
    if (p.frames.empty()) fail(concat("The particle type ", name, " has a sheet but no frames"));
    const FrameId frame = std::visit([](const auto& id) { return FrameId(id); }, anyOf(p.frames));
    const auto image = imageFromImageSheet(p.ImageSheet, p.SheetInfo, frame);
    if (!image) fail(concat("The particle type ", name, " names a frame that its sheet lacks"));
    return image;
}

Ref<Node> ParticleType::newFileImage() {
    if (properties.imagePath.empty()) fail(concat("The particle type ", name, " has no looks"));
    // The first request for a path puts a null entry in the map. If the file cannot be opened the
    // entry stays null, so later births return null without trying the file again.
    const auto [opened, isNew] = openedFiles_.try_emplace(anyOf(properties.imagePath));
    if (isNew) {
        if (const auto first = Image::fromFile({opened->first})) opened->second = first->sheet();
    }
    if (!opened->second) return nullptr;
    // Births share the opened sheet, and each gets its own image of frame 1.
    const auto image = make<Image>(opened->second, 1);
    image->setWidth(properties.imageWidth);
    image->setHeight(properties.imageHeight);
    return image;
}

Ref<Node> ParticleType::newSetSprite(SpriteLibrary* spriteApi) const {
    if (!spriteApi) {
        constexpr const char* kRule = "--------------------------------------------------------";
        print(kRule);
        print("!!! Particles.Update(): SPRITE API NOT SET! USE UseSpriteAPI() TO SET A REFERENCE!");
        print(kRule);
        return nullptr;
    }
    const auto sprite = spriteApi->newSprite(*properties.SpriteSet);
    spriteApi->prepare(*sprite, properties.animSequence);
    spriteApi->play(*sprite);
    return sprite;
}

Vec2 ParticleType::nextPlace(double baseRotation, double emitterScale) {
    const double radius = properties.emissionRadius * emitterScale;
    switch (properties.emissionShape) {
        case EmissionShape::Point: break;
        case EmissionShape::Line:
            // With a radius of 50, `nextStep` gives 0 to 100, so the offset runs from 50 down to
            // -50 along the line.
            return unitVectorOf(baseRotation + kToTheLeft) * (radius - nextStep(2 * radius));
        case EmissionShape::Ring: return unitVectorOf(nextStep(kFullTurn)) * radius;
        case EmissionShape::Disc: {
            // An emission step governs only the angle here. The distance from the centre is random
            // either way.
            const Vec2 toRim = unitVectorOf(nextStep(kFullTurn)) * radius;
            return toRim * rng().unit();
        }
    }
    return {};
}

double ParticleType::nextStep(double range) {
    if (!properties.emissionStep) return rng().unit() * range;
    const double next = properties.lastEmissionStep + *properties.emissionStep;
    // Gives the stored position and stores the one after it. From 0, with a step of 100 and a
    // range of 360, births get 0, 100, 200 and 300, and then 0 again because 400 is past the
    // range.
    return std::exchange(properties.lastEmissionStep, next > range ? 0 : next);
}

void ParticleType::playSound() const {
    if (!properties.sounds.empty()) audio().play(anyOf(properties.sounds), properties.soundProps);
}

}  // namespace kw
