/*
 * Carries timers and tweens through a cycle of initialising, pausing, resuming, finishing and
 * restarting. `init` registers the listeners through which notifications reach the other methods,
 * and `finish` drops them. The two flags keep `init` and `finish` from running twice in a cycle.
 */
#include "kwlibrary/kits/physics/KWEntity.h"

#include "kwlibrary/core/KWNotification.h"

namespace kw {

namespace {

struct NodeEntity : Component, KWEntity {};

}  // namespace

KWEntity& KWEntity::extend(Node& node, std::optional<EntityCallbacks> callbacks) {
    KWEntity* entity = node.component<KWEntity>();
    if (!entity) entity = &node.addComponent(make<NodeEntity>());
    if (callbacks) entity->callbacks = std::move(*callbacks);
    entity->initialized = entity->finished = false;
    return *entity;
}

void KWEntity::init() {
    if (finished || initialized) return;
    initialized = true;
    // `extend` may have cleared the flags of an entity that still listens, and without this each
    // notification would reach it twice.
    notifications_.removeAll();
    const auto listen = [this](std::string_view name, void (KWEntity::*reaction)()) {
        notifications_.add(KWNotification::shared().registerListener(name, *this, reaction));
    };
    listen(kPauseNotification, &KWEntity::doPause);
    listen(kResumeNotification, &KWEntity::resume);
    listen(kRestartNotification, &KWEntity::restart);
    listen(kGameOverNotification, &KWEntity::finish);
    listen(kExitGameNotification, &KWEntity::finish);
    call(callbacks.onInit);
}

void KWEntity::doPause() {
    pauseAllTimers();
    pauseAllTransitions();
    call(callbacks.onPause);
}

void KWEntity::resume() {
    resumeAllTimers();
    resumeAllTransitions();
    call(callbacks.onResume);
}

void KWEntity::finish() {
    if (finished) return;
    const auto keep = keepAlive();
    // Set before the callback, so that a `finish` called from `onFinish` returns at once.
    finished = true;
    stopAllTimers();
    cancelAllTransitions();
    notifications_.removeAll();
    call(callbacks.onFinish);
}

void KWEntity::restart() {
    finish();
    // Many an entity removes itself when it finishes.
    if (isRemoved()) return;
    // `init` does nothing while either flag is set.
    initialized = finished = false;
    init();
}

void KWEntity::call(std::function<void(KWEntity&)> callback) {
    const auto keep = keepAlive();
    if (callback) callback(*this);
}

}  // namespace kw
