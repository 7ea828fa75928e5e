/*
 * Describes three kinds of star particle and builds emitters that shower them, all through the
 * shared KWParticles. load() registers the kinds by name, and newEmitter and newEmitterBig attach
 * streams under the same names, so load() has to come first. A ShineEmitter holds nothing but an
 * id, which its methods hand to KWParticles on each call.
 */
#include "game/Particles/ParticleShine.h"

#include <initializer_list>

#include "game/Sprites/PresetAtlases.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/kits/particles/KWParticles.h"

namespace kw::game {

namespace {

constexpr std::string_view kStar = "ShineParticleId";
constexpr std::string_view kSpark = "ShineParticle2Id";
constexpr std::string_view kBigStar = "shineParticleBigId";

constexpr double kDownwards = 180;
constexpr double kEmissionTime = 9999;

/// They face the emitter and fly backwards, that is outwards.
ParticleProperties bigStar() {
    const Atlas atlas = sparklesAtlas();
    // The start velocity and its variation are both negative, so variation adds to the outward
    // flight and does not reverse it. scaleStart plus scaleVariation, 0.1 + 0.4, comes to
    // scaleMax, and fadeOutDelay is half of lifeTime.
    return {.ImageSheet = atlas.imageSheet,
            .SheetInfo = atlas.sheetInfo,
            .frames = {"estrela_particula"},
            .colorChange = {-40, -80, -80},
            .emissionShape = EmissionShape::Disc,
            .emissionRadius = 10,
            .velocityStart = -120,
            .velocityVariation = -100,
            .velocityChange = -0.25,
            .directionVariation = 1,
            .weight = 0.075,
            .rotationChange = 360,
            .useEmitterRotation = false,
            .faceEmitter = true,
            .bounciness = 0.75,
            .killOutsideScreen = false,
            .fadeOutSpeed = -1.5,
            .fadeOutDelay = 750,
            .scaleStart = 0.1,
            .scaleVariation = 0.4,
            .scaleMax = 0.5,
            .lifeTime = 1500};
}

// Works on a copy of bigStar(), as spark() does, so a change there reaches all three kinds except
// in the fields overridden here.
ParticleProperties star() {
    ParticleProperties star = bigStar();
    star.rotationVariation = 360;
    star.colorChange = {-60, -120, -120};
    return star;
}

ParticleProperties spark() {
    ParticleProperties spark = bigStar();
    spark.frames = {"estrela_particula2"};
    spark.velocityStart = -85;
    spark.velocityVariation = -85;
    // At most 0.1 + 0.3 = 0.4, so a spark starts smaller than the largest star at 0.5.
    spark.scaleVariation = 0.3;
    spark.weight = 0.1;
    spark.colorStart = {255, 240, 200};
    spark.colorChange = {0, -35, -140};
    return spark;
}

struct Stream {
    std::string_view type;
    double perSecond;
};

ShineEmitter newShineEmitter(const std::string& id, std::initializer_list<Stream> streams) {
    KWParticles& particles = KWParticles::shared();
    // The emitter is created first, since the streams are attached to it by id. Half the screen
    // width centres it, and nothing here starts it.
    particles.CreateEmitter(id, {.x = screenWidth() / 2, .rotation = kDownwards});
    for (const Stream& stream : streams) {
        particles.AttachParticleType(id, stream.type, stream.perSecond, kEmissionTime, 0);
    }
    return {id};
}

}  // namespace

void ShineEmitter::start(bool oneShot) const {
    KWParticles::shared().StartEmitter(id, oneShot);
}

void ShineEmitter::stop() const {
    KWParticles::shared().StopEmitter(id);
}

void ShineEmitter::setPosition(double x, double y) const {
    // The emitter is looked up afresh each time, and an id that no longer has one is passed over.
    if (const auto emitter = KWParticles::shared().GetEmitter(id)) emitter->setPosition(x, y);
}

void ParticleShine::load() {
    KWParticles& particles = KWParticles::shared();
    particles.CreateParticleType(kStar, star());
    particles.CreateParticleType(kSpark, spark());
    particles.CreateParticleType(kBigStar, bigStar());
}

ShineEmitter ParticleShine::newEmitter(const std::string& id) {
    return newShineEmitter(id, {{kStar, 20}, {kSpark, 5}});
}

ShineEmitter ParticleShine::newEmitterBig(const std::string& id) {
    // 70 + 33 = 103 particles a second, against 20 + 5 = 25 from newEmitter.
    return newShineEmitter(id, {{kBigStar, 70}, {kSpark, 33}});
}

}  // namespace kw::game
