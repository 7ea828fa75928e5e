/*
 * Drives an object's life cycle with a state machine whose input comes from two sides: the
 * gameObject_ calls and the notifications listened for. Both end in feed, the machine looks up the
 * state and input, and the matching routine calls the owner's callback and pauses, resumes or ends
 * its timers and transitions. Listeners follow the state: a live object waits for pause and stop,
 * a paused one for resume and stop, a stopped one for neither.
 */
#include "kwlibrary/core/KWGameObject.h"

#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/core/KWStateMachine.h"

namespace kw {

/// Kept beside the object, which so stays free to carry a state machine of its own.
class KWGameObject::LifeCycle {
public:
    enum class Input { kInputStart, kInputStop, kInputPause, kInputResume };

    LifeCycle(KWGameObject& owner, GameObjectNotifications names)
        : owner_(owner), names_(std::move(names)), machine_(definition()) {
        if (names_.stop.empty()) names_.stop = names_.teardown;
    }

    void feed(Input input, Arguments arguments) {
        // A callback may let go of the last reference to the owner, and this life cycle would go
        // with it in the middle of the change.
        const auto keep = owner_.keepAlive();
        machine_.transitionWithInput(input, std::move(arguments));
    }

    GameObjectState state() const { return machine_.state(); }
    const Arguments& arguments() const { return arguments_; }

private:
    using Machine = KWStateMachine<GameObjectState, Input, Arguments>;

    Machine::Def definition() {
        using enum GameObjectState;
        using enum Input;
        Machine::Def def{.initialState = kStateDead};
        const auto allow = [&](GameObjectState from, Input input, GameObjectState to,
                               void (LifeCycle::*routine)()) {
            def.states[from].transitionTable[input] = {
                to, [this, routine](const Arguments& arguments, GameObjectState, GameObjectState) {
                    // Stored before the routine runs, so that the owner's callback can read them
                    // through gameObject_arguments.
                    arguments_ = arguments;
                    (this->*routine)();
                }};
        };
        allow(kStateDead, kInputStart, kStateAlive, &LifeCycle::start);
        allow(kStateAlive, kInputPause, kStatePaused, &LifeCycle::pause);
        allow(kStateAlive, kInputStop, kStateDead, &LifeCycle::stop);
        allow(kStatePaused, kInputResume, kStateAlive, &LifeCycle::resume);
        allow(kStatePaused, kInputStop, kStateDead, &LifeCycle::resumeAndStop);
        return def;
    }

    void start() {
        listen(pauseListener_, names_.pause, Input::kInputPause);
        listen(stopListener_, names_.stop, Input::kInputStop);
        owner_.onStart();
    }

    void pause() {
        listen(resumeListener_, names_.resume, Input::kInputResume);
        owner_.onPause();
        // Pausing comes after onPause, so timers and transitions that the callback starts are
        // paused too.
        owner_.pauseAllTimers();
        owner_.pauseAllTransitions();
        pauseListener_.remove();
    }

    void resume() {
        listen(pauseListener_, names_.pause, Input::kInputPause);
        // Here the timers and transitions run again before onResume, so the callback finds them
        // moving.
        owner_.resumeAllTimers();
        owner_.resumeAllTransitions();
        owner_.onResume();
        resumeListener_.remove();
    }

    void stop() {
        owner_.onStop();
        // This comes after onStop, so timers and transitions that the callback starts are ended as
        // well.
        owner_.stopAllTimers();
        owner_.cancelAllTransitions();
        pauseListener_.remove();
        stopListener_.remove();
    }

    // Stopping a paused object gives the owner onResume and then onStop, both with the stop's
    // arguments. The pause listener that resume sets up is removed again by stop.
    void resumeAndStop() {
        resume();
        stop();
    }

    void listen(Listener& listener, const std::string& name, Input input) {
        if (name.empty()) return;
        NotificationCenter& center =
            names_.notificationsObserver ? *names_.notificationsObserver : KWNotification::shared();
        // A change that failed half-way may have left one behind.
        listener.remove();
        listener = center.registerListener(
            name, owner_, [this, input](const Notification& note) { feed(input, note.values); });
    }

    KWGameObject& owner_;
    GameObjectNotifications names_;
    Machine machine_;
    Arguments arguments_;
    Listener pauseListener_;
    Listener resumeListener_;
    Listener stopListener_;
};

KWGameObject::KWGameObject(GameObjectNotifications notifications)
    : lifeCycle_(std::make_unique<LifeCycle>(*this, std::move(notifications))) {}

// Defined here because destroying the unique_ptr needs the complete LifeCycle, which the header
// merely declares.
KWGameObject::~KWGameObject() = default;

void KWGameObject::gameObject_start(Arguments arguments) {
    lifeCycle_->feed(LifeCycle::Input::kInputStart, std::move(arguments));
}

void KWGameObject::gameObject_stop(Arguments arguments) {
    lifeCycle_->feed(LifeCycle::Input::kInputStop, std::move(arguments));
}

void KWGameObject::gameObject_pause(Arguments arguments) {
    lifeCycle_->feed(LifeCycle::Input::kInputPause, std::move(arguments));
}

void KWGameObject::gameObject_resume(Arguments arguments) {
    lifeCycle_->feed(LifeCycle::Input::kInputResume, std::move(arguments));
}

GameObjectState KWGameObject::gameObject_state() const {
    return lifeCycle_->state();
}

const KWGameObject::Arguments& KWGameObject::gameObject_arguments() const {
    return lifeCycle_->arguments();
}

}  // namespace kw
