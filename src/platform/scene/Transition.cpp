/*
 * Animates numbers by stepping a list of shared states on every frame. Values to reach become
 * getter and setter pairs, run() lists the state and wakes the frame listener, and step() moves
 * each state on by the time since it was last advanced. Handles refer to a state only weakly, so
 * running_ is what keeps it alive between frames. A state is over when it completes, is cancelled,
 * fails in a step or loses its target, and the next step() then drops it.
 */
#include "platform/scene/Transition.h"

#include <algorithm>
#include <cmath>

#include "platform/time/EventLoop.h"

namespace kw {

namespace {

/// Milliseconds. Covers the rounding in sums of frame times.
constexpr double kTolerance = 1e-5;

/// Everything that `params` animates, a node's properties as numbers like any other.
std::vector<AnimatedNumber> numbersOf(Object& target, const TransitionParams& params) {
    std::vector<AnimatedNumber> numbers = params.numbers;
    auto* node = dynamic_cast<Node*>(&target);
    if (!node) return numbers;

    // The setters refer straight into the node, so they may run only while it lives; advanceTo()
    // holds the target for that reason.
    const auto addField = [&](const std::optional<double>& value, double& field) {
        if (!value) return;
        numbers.push_back({[&field] { return field; }, [&field](double v) { field = v; }, *value});
    };
    addField(params.x, node->x);
    addField(params.y, node->y);
    addField(params.xScale, node->xScale);
    addField(params.yScale, node->yScale);
    addField(params.rotation, node->rotation);
    addField(params.alpha, node->alpha);
    addField(params.maskX, node->maskX);
    addField(params.maskY, node->maskY);
    addField(params.maskScaleX, node->maskScaleX);
    addField(params.maskScaleY, node->maskScaleY);
    addField(params.maskRotation, node->maskRotation);
    // Width and height go through the node's methods because a node may compute them, as Text does
    // from its layout.
    if (params.width) {
        numbers.push_back({[node] { return node->width(); },
                           [node](double width) { node->setWidth(width); }, *params.width});
    }
    if (params.height) {
        numbers.push_back({[node] { return node->height(); },
                           [node](double height) { node->setHeight(height); }, *params.height});
    }
    return numbers;
}

void call(const std::function<void()>& callback) {
    if (callback) guarded(callback);
}

}  // namespace

struct Transition::State {
    bool isActive() const { return !isOver && target; }

    void advanceTo(double time) {
        // A setter or callback may drop the last other reference to the target, so it is held
        // until the step is done.
        const auto keep = target->keepAlive();
        // With a delay of 100, elapsed begins at -100; frames 60 and 120 ms after the start bring
        // it to -40 and then 20, so the first play begins 20 ms in.
        elapsed += time - std::exchange(lastTime, time);
        if (elapsed + kTolerance < 0) return;
        if (!hasStarted) start();
        // onStart may have cancelled or paused the transition.
        if (!isActive() || isPaused) return;

        const bool isAtEnd = elapsed + kTolerance >= params.time;
        write(isAtEnd);
        if (isAtEnd && isActive()) endPlay();
    }

    void start() {
        hasStarted = true;
        for (AnimatedNumber& number : numbers) {
            starts.push_back(number.get());
            // Offsets become absolute once, before the first play: a start of 10 and a value of 5
            // give an end of 15. Repeats run between the same two numbers instead of drifting on.
            if (params.delta) number.value += starts.back();
        }
        // The starts are already read, so what onStart changes on the target does not shift them.
        call(params.onStart);
    }

    void write(bool isAtEnd) {
        // A play that takes no time is at the end of one that takes some.
        const double duration = params.time > 0 ? params.time : 1;
        // Overshoot is cut off: 510 ms into a play of 500 is written as 500, which gives the
        // easing its full time. The lower limit catches an elapsed time just below 0 that the
        // tolerance let through.
        const double time = isAtEnd ? duration : std::max(0.0, elapsed);
        const auto* custom = std::get_if<EasingFunction>(&params.transition);
        // Checked before each number, since a setter may cancel the transition halfway through.
        for (std::size_t i = 0; i < numbers.size() && isActive(); ++i) {
            const double end = numbers[i].value;
            numbers[i].set(
                custom ? (*custom)(time, duration, starts[i], end - starts[i])
                       : std::lerp(starts[i], end,
                                   ease(std::get<Ease>(params.transition), time / duration)));
        }
    }

    void endPlay() {
        // Endless transitions stop at the first test, so their plays are not counted and the
        // counter cannot overflow.
        if (params.iterations > 0 && ++playsDone >= params.iterations) {
            // Set before the callback, so that inside onComplete the handle is inactive and
            // cancel() does nothing.
            isOver = true;
            return call(params.onComplete);
        }
        // The overshoot is carried into the next play to keep the rhythm: 510 ms of 500 starts it
        // at 10. A play that ended within the tolerance, slightly early, starts the next at 0.
        elapsed =
            params.time > 0 ? std::fmod(std::max(0.0, elapsed - params.time), params.time) : 0;
        call(params.onRepeat);
    }

    Weak<Object> target;
    TransitionParams params;
    std::vector<AnimatedNumber> numbers;
    std::vector<double> starts;
    /// Milliseconds into the present play; negative during the delay.
    double elapsed = 0;
    double lastTime = 0;
    int playsDone = 0;
    bool hasStarted = false;
    bool isPaused = false;
    bool isOver = false;
};

bool Transition::isActive() const {
    const auto state = state_.lock();
    return state && state->isActive();
}

void Transition::pause() const {
    const auto state = state_.lock();
    if (!isActive() || std::exchange(state->isPaused, true)) return;
    // Books the time since the last frame, because paused states are not advanced. If the last
    // frame was at 1000, the pause at 1010 and resume() at 5000, only the 10 ms count.
    state->elapsed += eventLoop().now() - state->lastTime;
}

void Transition::resume() const {
    const auto state = state_.lock();
    if (!isActive() || !std::exchange(state->isPaused, false)) return;
    state->lastTime = eventLoop().now();
    // The frame listener is gone if everything was paused.
    transitions().wake();
}

void Transition::cancel() const {
    const auto state = state_.lock();
    if (!isActive()) return;
    state->isOver = true;
    // Without a frame to come, a cancelled state would stay on the list when all the others are
    // paused.
    transitions().wake();
    call(state->params.onCancel);
}

Transition Transitions::to(Object& target, TransitionParams params) {
    auto numbers = numbersOf(target, params);
    return run(target, std::move(params), std::move(numbers));
}

Transition Transitions::from(Object& target, TransitionParams params) {
    auto numbers = numbersOf(target, params);
    for (AnimatedNumber& number : numbers) {
        // The jump happens at once, even with a delay. With delta, a present 10 and a value of 5
        // jump to 15 and move back to 10.
        const double present = number.get();
        number.set(params.delta ? present + number.value : number.value);
        number.value = present;
    }
    // The ends are absolute by now; start() would otherwise add the starts to them.
    params.delta = false;
    return run(target, std::move(params), std::move(numbers));
}

std::pair<Transition, Transition> Transitions::dissolve(Node& outgoing, Node& incoming, double time,
                                                        double delay) {
    incoming.alpha = 0;
    incoming.isVisible = true;
    return {to(outgoing, {.time = time, .delay = delay, .alpha = 0}),
            to(incoming, {.time = time, .delay = delay, .alpha = 1})};
}

void Transitions::cancel(const Object& target) {
    // Works on a copy, since onCancel may start transitions and so change the list.
    for (const auto& state : std::vector(running_)) {
        if (state->target.get() == &target) Transition(state).cancel();
    }
}

int Transitions::activeCount() const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(),
                                          [](const auto& state) { return state->isActive(); }));
}

Transition Transitions::run(Object& target, TransitionParams params,
                            std::vector<AnimatedNumber> numbers) {
    const auto state = std::make_shared<Transition::State>();
    state->target = &target;
    state->elapsed = -std::max(0.0, params.delay);
    state->lastTime = eventLoop().now();
    state->params = std::move(params);
    state->numbers = std::move(numbers);
    running_.push_back(state);
    wake();

    Transition transition(state);
    // Comes last, so that a listener gets a transition that is already listed and can be paused or
    // cancelled.
    started.emit(transition);
    return transition;
}

void Transitions::wake() {
    if (frames_.isActive()) return;
    frames_ =
        eventLoop().enterFrame.listen(*this, [this](const FrameEvent& event) { step(event.time); });
}

void Transitions::step(double time) {
    const auto isMoving = [](const auto& state) { return state->isActive() && !state->isPaused; };
    // The copy also keeps what ended transitions captured until the list is whole again.
    const auto states = running_;
    for (const auto& state : states) {
        // Asked again for each state, because a callback of an earlier one may have paused or
        // cancelled it. Transitions started during the loop are not in the copy and wait for the
        // next frame.
        if (isMoving(state) && !guarded([&] { state->advanceTo(time); })) state->isOver = true;
    }
    std::erase_if(running_, [](const auto& state) { return !state->isActive(); });
    // Paused states stay listed but do not keep the listener; resume() brings it back.
    if (std::none_of(running_.begin(), running_.end(), isMoving)) frames_.remove();
}

}  // namespace kw
