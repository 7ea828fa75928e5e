// The clock, the frame and the particles. Types, emitters and fields each have a file of their own.
#include "kwlibrary/kits/particles/KWParticles.h"

#include "kwlibrary/core/KWConfig.h"
#include "platform/system/EventChannel.h"
#include "platform/system/Viewport.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

/// Remembers the way to the screen from the last group asked about. Thousands of particles share a
/// handful of groups.
class GroupTransform {
public:
    const Transform& of(const Group* group) {
        // A null group gets the default transform, which is also what the cache starts out with. A
        // node that a field's listener has just removed may ask with a null parent.
        if (group != group_) transform_ = group ? group->contentTransform() : Transform();
        group_ = group;
        return transform_;
    }

private:
    const Group* group_ = nullptr;
    Transform transform_;
};

}  // namespace

void KWParticles::load() {
    debug = configKW().debug;
    contentSize_ = viewport().contentSize;
    device().systemEvent.listen(*this, &KWParticles::onSuspend);
    if (!debug) return;
    print("");
    print("");
    print("--> PARTICLE SYSTEM READY. LET'S ROCK.");
}

void KWParticles::UseSpriteAPI(SpriteLibrary* spriteApi) {
    // A null library leaves the one set earlier in place.
    if (!spriteApi) return print("--> Particles.UseSpriteAPI() - SPRITE API NOT FOUND!");
    spriteApi_ = spriteApi;
    note("UseSpriteAPI() - SPRITE API SET.");
}

double KWParticles::systemTime() const {
    // While frozen, the moment of the freeze stands in for the clock, so time stands still. Frozen
    // at 5000 and woken at 8000 with nothing lost before, it reads 5000 at the moment of waking
    // and goes on from there without a jump.
    return (frozen_ == FrozenState::Running ? eventLoop().now() : suspendTime_) - lostTime_;
}

void KWParticles::Freeze(bool bySystem) {
    // A second freeze changes neither the owner nor the suspend time. A suspension during the
    // caller's freeze therefore stays the caller's, and the resume that follows does not lift it.
    if (frozen_ != FrozenState::Running) return;
    frozen_ = bySystem ? FrozenState::BySystem : FrozenState::ByCaller;
    suspendTime_ = eventLoop().now();
    note("Freeze() - PARTICLE SYSTEM FROZEN.");
}

void KWParticles::WakeUp(bool bySystem) {
    if (frozen_ == FrozenState::Running || (bySystem && frozen_ == FrozenState::ByCaller)) return;
    frozen_ = FrozenState::Running;
    lostTime_ += eventLoop().now() - suspendTime_;
    note("WakeUp() - PARTICLE SYSTEM RESUMED.");
}

void KWParticles::onSuspend(const SystemEvent& event) {
    if (event.type == SystemEventType::ApplicationSuspend) Freeze(true);
    if (event.type == SystemEventType::ApplicationResume) WakeUp(true);
}

void KWParticles::StartAutoUpdate() {
    // A second subscription would run two updates a frame.
    if (!frames_.isActive()) frames_ = eventLoop().enterFrame.listen(*this, &KWParticles::Update);
}

void KWParticles::Update() {
    if (frozen_ != FrozenState::Running) return;
    const double now = systemTime();
    // The first frame has no last time and falls back to now, which gives a length of 0. From 1000
    // to 1016 at a time scale of 0.5 the length is 8, while the step's `now` stays at the unscaled
    // 1016.
    const double length = (now - std::exchange(lastTime_, now).value_or(now)) * timeScale;
    const ParticleStep step = {now, length == 0 ? 1 : length};
    // Emission comes first, so new particles take their first step in the frame of their birth.
    emitParticles(step);
    stepParticles(step);
    particles_.shrink();
}

void KWParticles::stepParticles(const ParticleStep& step) {
    // A copy, because listeners called during the steps may create or delete fields.
    const auto fields = fields_.items();
    const int lastSlot = particles_.highWaterMark();
    GroupTransform toContent;
    std::vector<Ref<Node>> ended;

    particlesRendered_ = 0;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        // Holds the particle for the whole round, even if a listener empties its slot. The node
        // reference below depends on it.
        const Ref<Particle> particle = particles_.at(slot);
        if (!particle) continue;
        const Node& node = *particle->node;
        if (!node.isRemoved()) {
            ++particlesRendered_;
            particle->move(step);
            particle->fade(step);
            for (const auto& field : fields) {
                // An earlier field may have got the particle removed.
                if (!node.isRemoved()) field->visit(*particle, step);
            }
            particle->changeColor(step);
            particle->keepToDrawArea(toContent.of(node.parent()), step.now);
        }
        // A particle whose kill time equals `now` ends in this frame. One whose node was removed
        // elsewhere falls through too, so that its slot is freed, but without a report.
        if (!node.isRemoved() && particle->killTime > step.now) continue;

        if (!node.isRemoved() && particle->hasListener) reportEnd(*particle, slot);
        // A listener may have emptied the slot already, and taking from it again would give null
        // to dereference.
        if (particles_.at(slot) == particle) ended.push_back(particles_.take(slot)->node);
    }
    Group::removeTogether(ended);
}

void KWParticles::reportEnd(const Particle& particle, int slot) {
    const Node& node = *particle.node;
    // The values are copied out before anyone is told, so the global listeners get the same ones
    // even if a first listener deletes the particle.
    const ParticleKilledEvent event = {.x = node.x,
                                       .y = node.y,
                                       .rotation = node.rotation,
                                       .alpha = node.alpha,
                                       .scale = node.xScale,
                                       .xSpeed = particle.speed.x,
                                       .ySpeed = particle.speed.y,
                                       .typeName = particle.typeName(),
                                       .particleIndex = slot,
                                       .emitterName = particle.emitterName};
    particleKilled.emitGuarded(event);
    globalEvents<ParticleKilledEvent>().emitGuarded(event);
}

void KWParticles::DeleteParticle(int index) {
    if (const auto particle = particles_.take(index)) particle->node->removeSelf();
}

void KWParticles::ClearParticles(std::optional<std::string_view> emitterName) {
    std::vector<Ref<Node>> cleared;
    for (int slot = 1; slot <= particles_.highWaterMark(); ++slot) {
        const auto particle = particles_.at(slot);
        // Matches the name stored at birth, so it also finds particles whose emitter has since
        // been deleted.
        if (particle && (!emitterName || particle->emitterName == *emitterName)) {
            cleared.push_back(particles_.take(slot)->node);
        }
    }
    if (!emitterName) particles_.clear();
    Group::removeTogether(cleared);
    note("ClearParticles()");
}

void KWParticles::CleanUp() {
    // Goes by names, since each deletion changes the list it works on. Types go before emitters,
    // so deleting a type still detaches it from the emitters that have it.
    StopAutoUpdate();
    ClearParticles();
    for (const std::string& name : fields_.names()) {
        DeleteFXField(name);
    }
    for (const std::string& name : types_.names()) {
        DeleteParticleType(name);
    }
    for (const std::string& name : emitters_.names()) {
        DeleteEmitter(name);
    }
    frozen_ = FrozenState::Running;
    // Dropping the lost time moves the system clock forward. After 3000 ms of freezes the last
    // frame's time would make the next step 3000 ms too long, hence the flag that has the next
    // `CreateEmitter` reset it.
    lostTime_ = 0;
    particlesRendered_ = 0;
    wasCleanedUp_ = true;
    note("CleanUp(): FINISHED.");
}

}  // namespace kw
