#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kwlibrary/core/KWTimer.h"
#include "kwlibrary/core/KWTransition.h"
#include "platform/base/Value.h"

namespace kw {

class NotificationCenter;

enum class GameObjectState { kStateDead, kStateAlive, kStatePaused };

/// The notifications that drive a game object. An empty name is not listened for.
struct GameObjectNotifications {
    std::string pause;
    std::string resume;
    std::string stop;
    std::string teardown;  ///< Stands in for an empty `stop`.
    /// Null is the default centre.
    NotificationCenter* notificationsObserver = nullptr;
};

/// The life cycle: started, paused, resumed, stopped, and perhaps started again. The object's own
/// timers and transitions follow its state.
///
/// A call that the state does not accept is ignored, and one made from inside a callback runs when
/// that change is over. Stopping a paused object resumes it first.
class KWGameObject : public TimerControls, public TransitionControls {
public:
    /// What a caller or a notification passes along to the callback.
    using Arguments = std::vector<Value>;

    explicit KWGameObject(GameObjectNotifications notifications = {});
    ~KWGameObject() override;

    void gameObject_start(Arguments arguments = {});
    void gameObject_stop(Arguments arguments = {});
    void gameObject_pause(Arguments arguments = {});
    void gameObject_resume(Arguments arguments = {});

    /// Inside a callback, still the state that is being left.
    GameObjectState gameObject_state() const;

protected:
    virtual void onStart() {}
    virtual void onStop() {}
    virtual void onPause() {}
    virtual void onResume() {}

    /// The arguments of the change that is under way.
    const Arguments& gameObject_arguments() const;

private:
    class LifeCycle;
    std::unique_ptr<LifeCycle> lifeCycle_;
};

}  // namespace kw
