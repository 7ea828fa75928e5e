#pragma once

#include <map>
#include <string>

#include "kwlibrary/kits/particles/ParticleProperties.h"

namespace kw {

inline constexpr double kPerSecond = 1.0 / 1000;  ///< Turns a rate into one per millisecond.

/// The rates of a type, per millisecond.
struct ParticleRates {
    double vs = 0, vv = 0, vc = 0;  ///< Velocity: start, variation, change.
    double rc = 0;                  ///< Rotation.
    double fi = 0, fo = 0;          ///< Fading in and out.
    double si = 0, so = 0;          ///< Scaling in and out.
    double we = 0, wv = 0;          ///< Weight and its variation.
    double ccR = 0, ccG = 0, ccB = 0;
};

/// A named set of properties. Its particles read it at every frame, and keep it if it is deleted.
class ParticleType {
public:
    ParticleType(std::string_view typeName, ParticleProperties given);

    const std::string name;
    /// After writing to these, call `prepare`.
    ParticleProperties properties;

    const ParticleRates& rates() const { return rates_; }
    /// Works out the rates, and keeps `scaleStart` above 0.
    void prepare();

    /// A node with the type's looks. Null, with a message, when the picture or the sprite library
    /// is missing. Throws when the type gives no looks at all.
    Ref<Node> newNode(SpriteLibrary* spriteApi);
    /// The next place on the emission shape, from the emission point.
    Vec2 nextPlace(double baseRotation, double emitterScale);
    void playSound() const;

private:
    Ref<Node> newAnchoredNode();
    Ref<Node> newSheetNode() const;
    Ref<Node> newFileImage();
    Ref<Node> newSetSprite(SpriteLibrary* spriteApi) const;
    double nextStep(double range);

    ParticleRates rates_;
    /// So that a birth does not look for a file. Null for one that is missing.
    std::map<std::string, Ref<ImageSheet>> openedFiles_;
};

}  // namespace kw
