/*
 * Turns emission rates into particles frame by frame, and carries out the operations that address
 * an emitter by name. A frame enters at `emitParticles`, which hands each running emitter to
 * `runEmitter`; that adds up what each attached type is owed, has `emitOwed` give birth to the
 * whole particles, and calls `endRun` once no attachment is active. Fractions stay in the
 * attachment for the next frame. The named operations share one lookup, which prints a complaint
 * and returns null, upon which they change nothing. `endRun` uses these same operations to
 * restart, stop or delete an emitter.
 */
#include "kwlibrary/kits/particles/KWParticles.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"

namespace kw {

namespace {

/// Covers the rounding in sums of fractions, so that five times 0.6 owes three particles.
constexpr double kOwedTolerance = 1e-9;

/// How an operation words its complaint about a missing emitter, on either side of the name.
struct Wording {
    std::string_view before;
    std::string_view after;
};
constexpr Wording kNotFound = {"EMITTER '", "' NOT FOUND."};
constexpr Wording kNotFoundLoudly = {"EMITTER '", "' NOT FOUND!"};
constexpr Wording kCouldNotFind = {"COULD NOT FIND EMITTER '", "'"};
constexpr Wording kCouldNotFindOrNoSound = {"COULD NOT FIND EMITTER '", "' OR MISSING SOUND ID."};
constexpr Wording kCouldNotDelete = {"COULD NOT DELETE EMITTER '", "' (NOT FOUND)"};

/// Null, with a message, when there is no such emitter.
Ref<ParticleEmitter> findFor(std::string_view operation, const NamedList<ParticleEmitter>& emitters,
                             std::string_view name, Wording wording) {
    // Complains whether or not debugging is on, unlike `note`.
    auto emitter = emitters.find(name);
    if (!emitter) print("!!! Particles.", operation, "(): ", wording.before, name, wording.after);
    return emitter;
}

}  // namespace

// The emission pass

void KWParticles::emitParticles(const ParticleStep& step) {
    // Goes through a copy, because an emitter may delete itself at the end of its run. One deleted
    // earlier in the same pass is still in the copy, but `DeleteEmitter` has made it inactive, so
    // it is skipped.
    for (const auto& emitter : std::vector(emitters_.items())) {
        // One that went with its screen stays known by its name, but has nowhere to emit to.
        if (emitter->isActive() && emitter->isRemoved()) emitter->stop();
        // An active emitter without a parent is passed over but not stopped. `emitOwed`
        // dereferences the parent to give new particles their group.
        if (!emitter->isActive() || !emitter->parent()) continue;
        // A type that is wrongly described would otherwise fail the whole of every frame.
        if (!guarded([&] { runEmitter(*emitter, step); })) emitter->stop();
    }
}

void KWParticles::runEmitter(ParticleEmitter& emitter, const ParticleStep& step) {
    emitter.follow();
    emitter.playSoundIfDue(step.now);
    for (ParticleEmitter::Attachment& attachment : emitter.attachments_) {
        // A type whose start time equals `now` waits for a later frame. It stays active while it
        // waits, which keeps the emitter from ending during a delay.
        if (!attachment.active || attachment.startTime >= step.now) continue;
        // A one-shot sets the amount and drops any remainder; the division undoes the factor
        // applied on attaching, so a rate of 30 gives 30 particles. Otherwise the step adds to
        // what was left over: at 30 a second, steps of 16 ms add 0.48 each, reaching 0.48, 0.96
        // and 1.44, so the third step emits one particle and keeps 0.44.
        attachment.particlesToEmit =
            emitter.isOneShot_ ? attachment.emissionRate / kPerSecond
                               : attachment.particlesToEmit + step.length * attachment.emissionRate;
        emitOwed(emitter, attachment, step.now);
        // Checked after emitting, so the frame that passes the end time still emits for its full
        // step. A one-shot is spent after its one burst.
        if (emitter.isOneShot_ || attachment.endTime < step.now) attachment.active = false;
    }
    // Has to stay outside the loop, as ending the run may delete the emitter, which clears the
    // attachments.
    if (!emitter.hasActiveAttachment()) endRun(emitter);
}

void KWParticles::emitOwed(ParticleEmitter& emitter, ParticleEmitter::Attachment& attachment,
                           double now) {
    ParticleType& type = *attachment.type;
    const auto& drawParent = type.properties.DrawParent;
    // The decrement also runs on `continue`, so a particle that cannot be made is used up and does
    // not pile up for later frames. An amount of 2.4 goes round twice and leaves 0.4; one that
    // only the tolerance lifts to 1 leaves a tiny negative remainder.
    for (; attachment.particlesToEmit + kOwedTolerance >= 1; --attachment.particlesToEmit) {
        // Nothing is born for a type whose draw parent was set but is empty. One that was not set
        // at all does not hold births back.
        if (drawParent && !*drawParent) continue;
        const auto [point, baseRotation] = emitter.nextSpot();
        Ref<Node> node = type.newNode(spriteApi_.get());
        // Comes before the sound, so a particle without a node is silent too.
        if (!node) continue;
        type.playSound();

        const ParticleBirth birth = {.group = *emitter.parent(),
                                     .point = point,
                                     .baseRotation = baseRotation,
                                     .emitterScale = emitter.scale_,
                                     .emitterAlpha = emitter.alpha,
                                     .gravity = gGravity,
                                     .now = now};
        auto particle = make<Particle>(attachment.type, std::move(node), birth);
        // The name is copied, not linked, so `ClearParticles` and the kill event can use it after
        // the emitter is gone.
        particle->emitterName = emitter.name;
        particle->hasListener = emitter.killListener_.isActive();
        particles_.add(std::move(particle));
    }
}

void KWParticles::endRun(ParticleEmitter& emitter) {
    // A looping emitter restarts in the same mode and returns here, so `autoDestroy` has no effect
    // while `loop` is set.
    if (emitter.loop) return StartEmitter(emitter.name, emitter.isOneShot_);
    StopEmitter(emitter.name);
    if (emitter.autoDestroy) DeleteEmitter(emitter.name);
}

// Making and deleting

void KWParticles::CreateEmitter(std::string_view name, const ParticleEmitterDef& def) {
    if (emitters_.find(name)) {
        return print("!!! Particles.CreateEmitter(): EMITTER '", name,
                     "' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.");
    }
    // Comes after the check for duplicates, so a refused name leaves the clock's restart to the
    // next emitter that is really made.
    if (std::exchange(wasCleanedUp_, false)) lastTime_.reset();
    emitters_.add(stage().root().add<ParticleEmitter>(name, def, emitterColor_));
    note("CreateEmitter(): ADDED EMITTER '", name, "'");
}

void KWParticles::DeleteEmitter(std::string_view name) {
    // The name may be a view of the emitter's own string, as it is when `endRun` calls. The
    // reference held here keeps that string alive up to the final note.
    const auto emitter = findFor("DeleteEmitter", emitters_, name, kCouldNotDelete);
    if (!emitter) return;
    // Looks the emitter up by name again, so it has to come before the removal from the list.
    DeleteEmissionShape(name);
    emitters_.remove(emitter);
    // Others may still hold the emitter, such as the copied list of a running emission pass. They
    // must find it inactive and with nothing attached.
    emitter->isActive_ = false;
    emitter->attachments_.clear();
    emitter->sound_ = {};
    emitter->removeSelf();
    note("DeleteEmitter(): DELETED EMITTER '", name, "'");
}

bool KWParticles::EmitterIsActive(std::string_view name) const {
    const auto emitter = findFor("EmitterIsActive", emitters_, name, kCouldNotFind);
    return emitter && emitter->isActive();
}

int KWParticles::CountEmitters(bool activeOnly) const {
    const auto& all = emitters_.items();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& emitter) {
        return !activeOnly || emitter->isActive();
    }));
}

void KWParticles::ListEmitters() const {
    constexpr const char* kRule = "---------------------------";
    print("");
    print(kRule);
    print(types_.size(), " PARTICLE TYPES:");
    for (const auto& type : types_.items()) {
        print("- '", type->name, "'");
    }
    print("");
    print(emitters_.size(), " EMITTERS:");
    for (const auto& emitter : emitters_.items()) {
        print("");
        print("EMITTER: '", emitter->name, "'");
        for (const auto& attachment : emitter->attachments()) {
            print("|-", attachment.type->name, "'");
        }
    }
    print(kRule);
    print("");
}

// Attached types

void KWParticles::AttachParticleType(std::string_view emitterName, std::string_view particleName,
                                     double emissionRate, double duration, double startDelay) {
    // Messages here say `AddParticleType`. Those for detaching, rates, targets and defining a
    // shape also go by names that differ from their methods.
    const auto emitter = findFor("AddParticleType", emitters_, emitterName, kNotFound);
    if (!emitter) return;
    const auto type = types_.find(particleName);
    if (!type) {
        return print("!!! Particles.AddParticleType(): PARTICLE TYPE '", particleName,
                     "' NOT FOUND.");
    }
    // One attachment per type name, since changing a rate or detaching finds it by that name
    // alone.
    if (emitter->attachmentOf(particleName)) {
        return print("!!! Particles.AddParticleType(): PARTICLE TYPE '", particleName,
                     "' ALREADY ATTACHED TO EMITTER '", emitterName, "'.");
    }
    // The rate is stored per millisecond to match the step's length, so 30 a second is kept as
    // 0.03. Delay and duration are relative spans, not points in time.
    emitter->attachments_.push_back({.type = type,
                                     .emissionRate = emissionRate * kPerSecond,
                                     .delay = startDelay,
                                     .duration = duration});
    note("AddParticleType(): ADDED PARTICLE TYPE '", particleName, "' TO EMITTER '", emitterName,
         "'.");
}

void KWParticles::DetachParticleTypes(std::string_view emitterName, std::string_view particleName,
                                      bool keepSound) {
    const auto emitter = findFor("RemoveParticleType", emitters_, emitterName, kNotFound);
    if (!emitter) return;
    StopEmitter(emitterName);
    if (!keepSound) SetEmitterSound(emitterName);
    // The exchange empties the list and yields the old one, whose size is the number of types
    // removed.
    const int count = particleName.empty()
                          ? static_cast<int>(std::exchange(emitter->attachments_, {}).size())
                          : emitter->detachType(particleName);
    note("RemoveParticleType(): REMOVED ", count, " PARTICLE TYPE(S) FROM EMITTER '", emitterName,
         "'.");
}

void KWParticles::ChangeEmissionRate(std::string_view emitterName, std::string_view particleName,
                                     double emissionRate) {
    const auto emitter = findFor("SetEmissionRate", emitters_, emitterName, kNotFound);
    if (!emitter) return;
    if (auto* attachment = emitter->attachmentOf(particleName)) {
        // Read afresh in each frame, so a running emitter changes pace at its next step and keeps
        // the fraction it is already owed.
        attachment->emissionRate = emissionRate * kPerSecond;
    } else if (debug) {
        print("!!! Particles.SetEmissionRate(): PARTICLE TYPE '", particleName,
              "' NOT ATTACHED TO EMITTER '", emitterName, "'.");
    }
}

// Running

void KWParticles::StartEmitter(std::string_view name, bool oneShotMode) {
    if (frozen_ != FrozenState::Running) {
        return print(
            "!!! Particles.StartEmitter(): CANNOT START EMITTER WHILE SYSTEM IS FROZEN. RESUME "
            "FIRST!");
    }
    const auto emitter = findFor("StartEmitter", emitters_, name, kNotFoundLoudly);
    if (!emitter) return;
    // Start times have to come from the system's clock, because `runEmitter` compares them with
    // the step's `now`, which leaves out time spent frozen.
    emitter->start(systemTime(), oneShotMode);
    note("StartEmitter(): EMITTER '", name, "' STARTED.");
}

void KWParticles::StopEmitter(std::string_view name) {
    const auto emitter = findFor("StopEmitter", emitters_, name, kNotFoundLoudly);
    if (!emitter) return;
    emitter->stop();
    note("StopEmitter(): EMITTER '", name, "' STOPPED.");
}

// Settings

void KWParticles::SetEmitterScale(std::string_view name, double scale) {
    const auto emitter = findFor("SetEmitterScale", emitters_, name, kCouldNotFind);
    if (!emitter) return;
    // The stored scale is what new particles are born with and what `GetEmitterScale` returns. The
    // call below scales the emitter's own node.
    emitter->scale_ = scale;
    emitter->setScale(scale);
}

std::optional<double> KWParticles::GetEmitterScale(std::string_view name) const {
    const auto emitter = findFor("GetEmitterScale", emitters_, name, kCouldNotFind);
    return emitter ? std::optional(emitter->scale_) : std::nullopt;
}

void KWParticles::SetEmitterListener(std::string_view name,
                                     std::function<void(const ParticleKilledEvent&)> listener) {
    const auto emitter = findFor("SetEmitterListener", emitters_, name, kCouldNotFind);
    if (!emitter) return;
    // Goes first, so that the emitter has at most one listener. With an empty function none
    // replaces it, and particles born from then on end unreported.
    emitter->killListener_.remove();
    if (listener) emitter->killListener_ = particleKilled.listen(*emitter, std::move(listener));
}

void KWParticles::SetEmitterSound(std::string_view name, EmitterSound sound) {
    const auto emitter = findFor("SetEmitterSound", emitters_, name, kCouldNotFindOrNoSound);
    if (!emitter) return;
    // Has to be read before the sound is moved from, as the note below needs it too.
    const bool hasSound = sound.sound != nullptr;
    emitter->sound_ = hasSound ? std::move(sound) : EmitterSound();
    note("SetEmitterSound(): ", hasSound ? "ATTACHED SOUND TO" : "REMOVED SOUND FROM", " EMITTER '",
         name, "'.");
}

void KWParticles::SetEmitterTarget(std::string_view name, const EmitterTarget& target) {
    const auto emitter = findFor("FollowTarget", emitters_, name, kNotFound);
    if (emitter) emitter->target_ = target;
}

void KWParticles::DefineEmissionShape(std::string_view name, const EmissionShapeDef& shape) {
    const auto emitter = findFor("AddCustomEmissionShape", emitters_, name, kNotFoundLoudly);
    if (!emitter) return;
    emitter->defineShape(shape);
    note("AddCustomEmissionShape(): ADDED EMISSION SHAPE TO EMITTER '", name, "'");
}

void KWParticles::DeleteEmissionShape(std::string_view name) {
    const auto emitter = findFor("DeleteEmissionShape", emitters_, name, kNotFoundLoudly);
    // An emitter without a shape is no error and passes quietly, which lets `DeleteEmitter` call
    // this for any emitter.
    if (!emitter || !emitter->deleteShape()) return;
    note("DeleteEmissionShape(): REMOVED EMISSION SHAPE FROM EMITTER '", name, "'");
}

void KWParticles::SetEmitterColor(double r, double g, double b) {
    // Kept for the emitters still to come, which `CreateEmitter` gives this colour.
    emitterColor_ = {r, g, b};
    for (const auto& emitter : emitters_.items()) {
        emitter->arrow_->strokeColor = emitterColor_;
    }
}

}  // namespace kw
