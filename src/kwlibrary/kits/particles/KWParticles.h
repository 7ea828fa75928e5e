#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/kits/particles/FXField.h"
#include "kwlibrary/kits/particles/NamedList.h"
#include "kwlibrary/kits/particles/ParticleEmitter.h"
#include "kwlibrary/kits/particles/ParticleStore.h"
#include "platform/base/Console.h"
#include "platform/system/Device.h"

namespace kw {

/// A particle's last values. It is still in its slot while the listeners run.
struct ParticleKilledEvent {
    static constexpr std::string_view name = "particleKilled";

    double x = 0, y = 0;
    double rotation = 0;
    double alpha = 0, scale = 0;    ///< As shown.
    double xSpeed = 0, ySpeed = 0;  ///< Units a millisecond.
    std::string typeName;
    int particleIndex = 0;
    std::string emitterName;
};

enum class FrozenState { Running, ByCaller, BySystem };

/// The particle system. Types, emitters and fields go by their names:
///
///     auto& particles = KWParticles::shared();
///     particles.CreateParticleType("spark", ParticleProperties{.text = "*", .velocityStart = 80});
///     particles.CreateEmitter("fuse", {.x = 100, .y = 200});
///     particles.AttachParticleType("fuse", "spark", 30, 2000, 0);
///     particles.StartEmitter("fuse");
///     particles.StartAutoUpdate();
///
/// A call with a name that is unknown, or taken, prints a line and changes nothing. Listeners run
/// inside `Update`, and may delete anything.
class KWParticles : public Service<KWParticles> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWParticles";

    bool debug = false;      ///< Prints a note of each thing done.
    double gGravity = 0.98;  ///< Multiplies the weight of each new particle.
    /// Scales movement, change and emission, but not lifetimes, delays or durations.
    double timeScale = 1;
    Color gFXFieldColor = {0, 1, 1};  ///< For the markers of new fields.

    /// Tells of the end of every particle whose emitter had a listener at its birth, and then tells
    /// `globalEvents` too. One that is deleted ends without a word.
    Signal<const ParticleKilledEvent&> particleKilled;

    void EnableDebug(bool state) { debug = state; }
    /// Needed by the types that have a `SpriteSet`.
    void UseSpriteAPI(SpriteLibrary* spriteApi);
    SpriteLibrary* gSpriteAPI() const { return spriteApi_.get(); }
    /// The size of the default draw area: the content's, when the module loaded.
    double gScrW() const { return contentSize_.width; }
    double gScrH() const { return contentSize_.height; }

    // Time

    /// One frame: the emitters emit, then every particle takes a step. A step of 0 counts as 1 ms.
    void Update();
    void StartAutoUpdate();
    void StopAutoUpdate() { frames_.remove(); }

    /// Stops the system's clock, but not the physics world's.
    void Freeze(bool bySystem = false);
    /// The system cannot lift a freeze that the caller made.
    void WakeUp(bool bySystem = false);
    /// Freezes while the application is suspended. The module subscribes it itself.
    void onSuspend(const SystemEvent& event);

    FrozenState gSystemFrozen() const { return frozen_; }
    /// The milliseconds of all freezes that are over.
    double gLostTime() const { return lostTime_; }
    /// The run-time clock at the last freeze.
    double gSuspTime() const { return suspendTime_; }
    /// The system time of the last frame. Absent while the next frame starts the clock afresh.
    std::optional<double> gLastTime() const { return lastTime_; }
    /// The run-time clock less the time spent frozen.
    double systemTime() const;

    // Particles, in slots numbered from 1

    Ref<Particle> GetParticle(int index) const { return particles_.at(index); }
    /// How many were stepped in the last frame, those that ended in it included.
    int CountParticles() const { return particlesRendered_; }
    /// The highest slot that a frame visits.
    int GetMaxParticles() const { return particles_.highWaterMark(); }
    void DeleteParticle(int index);
    /// All of them, or those of one emitter.
    void ClearParticles(std::optional<std::string_view> emitterName = {});
    /// Stops updating, and deletes every particle, field, type and emitter.
    void CleanUp();
    /// From a `CleanUp` until the next emitter is made.
    bool gCleanUpCalled() const { return wasCleanedUp_; }

    // Particle types

    const NamedList<ParticleType>& ParticleTypes() const { return types_; }
    void CreateParticleType(std::string_view name, std::optional<ParticleProperties> properties);
    /// Whatever a frame reads changes for live particles too. See `setProperty`.
    void SetParticleProperty(std::string_view name, std::string_view property,
                             const ParticleValue& value);
    /// For after writing to a type's `properties` directly.
    void PrepareParticleSettings(std::string_view name);
    /// Detaches it from every emitter. Its particles live on.
    void DeleteParticleType(std::string_view name);

    // Emitters

    const NamedList<ParticleEmitter>& Emitters() const { return emitters_; }
    /// In the stage's root, and stopped.
    void CreateEmitter(std::string_view name, const ParticleEmitterDef& def = {});
    /// Its particles live on.
    void DeleteEmitter(std::string_view name);
    Ref<ParticleEmitter> GetEmitter(std::string_view name) const { return emitters_.find(name); }
    bool EmitterIsActive(std::string_view name) const;
    int CountEmitters(bool activeOnly = false) const;
    /// Prints all types and emitters.
    void ListEmitters() const;

    /// From its next start on, the emitter emits `emissionRate` particles a second for `duration`
    /// milliseconds, beginning after `startDelay`.
    void AttachParticleType(std::string_view emitterName, std::string_view particleName,
                            double emissionRate, double duration, double startDelay);
    /// Stops the emitter and detaches one type, or with an empty name all.
    void DetachParticleTypes(std::string_view emitterName, std::string_view particleName = {},
                             bool keepSound = false);
    void ChangeEmissionRate(std::string_view emitterName, std::string_view particleName,
                            double emissionRate);

    /// In one-shot mode each type gives a single burst of one second's worth. Refused while frozen.
    void StartEmitter(std::string_view name, bool oneShotMode = false);
    void StopEmitter(std::string_view name);

    /// Scales the distances, speeds and sizes of new particles.
    void SetEmitterScale(std::string_view name, double scale);
    std::optional<double> GetEmitterScale(std::string_view name) const;
    /// Subscribes to `particleKilled`, which tells of every emitter's particles, in place of this
    /// emitter's last listener.
    void SetEmitterListener(std::string_view name,
                            std::function<void(const ParticleKilledEvent&)> listener = {});
    /// A sound for each start. Without one it removes the sound.
    void SetEmitterSound(std::string_view name, EmitterSound sound = {});
    /// Makes the emitter follow a node while it runs. Without one it stops following.
    void SetEmitterTarget(std::string_view name, const EmitterTarget& target = {});
    void DefineEmissionShape(std::string_view name, const EmissionShapeDef& shape);
    void DeleteEmissionShape(std::string_view name);
    /// Recolours the marker of every emitter. Each channel runs from 0 to 1.
    void SetEmitterColor(double r, double g, double b);
    Color gEmitterColor() const { return emitterColor_; }

    // FX fields

    const NamedList<FXField>& FXFields() const { return fields_; }
    /// In the stage's root, and enabled.
    void CreateFXField(std::string_view name, const FXFieldDef& def = {});
    void DeleteFXField(std::string_view name);
    Ref<FXField> GetFXField(std::string_view name) const { return fields_.find(name); }
    void EnableFXField(std::string_view name, bool state);
    void AddFXListener(std::string_view name, std::function<void(const FXEvent&)> listener);
    /// Removes the one that was added last.
    void RemoveFXListener(std::string_view name);

private:
    void load() override;

    /// Prints a line about `operation` when debugging.
    void note(std::string_view operation, const auto&... text) const {
        if (debug) print("--> Particles.", operation, text...);
    }

    void emitParticles(const ParticleStep& step);
    void runEmitter(ParticleEmitter& emitter, const ParticleStep& step);
    void emitOwed(ParticleEmitter& emitter, ParticleEmitter::Attachment& attachment, double now);
    void endRun(ParticleEmitter& emitter);
    void stepParticles(const ParticleStep& step);
    void reportEnd(const Particle& particle, int slot);

    Listener frames_;
    FrozenState frozen_ = FrozenState::Running;
    std::optional<double> lastTime_;
    double suspendTime_ = 0;
    double lostTime_ = 0;
    /// The next emitter restarts the clock, so that it is not owed the time in between.
    bool wasCleanedUp_ = false;

    ParticleStore particles_;
    int particlesRendered_ = 0;
    NamedList<ParticleType> types_;
    NamedList<ParticleEmitter> emitters_;
    NamedList<FXField> fields_;
    int lastFieldId_ = 0;

    Weak<SpriteLibrary> spriteApi_;
    Size contentSize_;
    Color emitterColor_;
};

}  // namespace kw
