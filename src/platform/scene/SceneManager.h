#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Facilities.h"
#include "platform/base/Value.h"
#include "platform/scene/Group.h"

namespace kw {

struct SceneEvent {
    /// The scene's own name; for the two overlay events, the overlay's.
    std::string sceneName;
    Value params;
};

/// One screen of the scene manager. Override the events that matter to it.
class Scene : public virtual Object {
public:
    bool hasView() const { return view_ && !view_->isRemoved(); }
    /// The group to build in. There is one from `createScene` until `destroyScene`.
    Group& view() const;

protected:
    /// The view has been made, and is empty. It is kept while other scenes show.
    virtual void createScene(const SceneEvent&) {}
    virtual void willEnterScene(const SceneEvent&) {}
    virtual void enterScene(const SceneEvent&) {}
    virtual void exitScene(const SceneEvent&) {}
    virtual void didExitScene(const SceneEvent&) {}
    /// The view is about to be removed.
    virtual void destroyScene(const SceneEvent&) {}
    virtual void overlayBegan(const SceneEvent&) {}
    virtual void overlayEnded(const SceneEvent&) {}

private:
    friend class SceneManager;

    void buildView();
    void destroyView();
    void enter();
    void leave();

    Ref<Group> view_;
    /// The scene's name, and the parameters that it was last given.
    SceneEvent event_;
};

/// The older way to change screens: named scenes, one at a time, with at most one overlay above it.
/// An unknown name throws. A change asked for from inside a scene's event follows the one under
/// way.
class SceneManager : public virtual Object {
public:
    using Factory = std::function<Ref<Scene>()>;

    /// Makes a scene known. The factory runs when the scene is first needed.
    void addScene(std::string name, Factory factory);

    /// Hides any overlay, leaves the current scene and enters this one, creating its view if need
    /// be. Without `params` the scene gets those that it was last given.
    void gotoScene(std::string_view name, const Value& params = {});
    /// Makes the scene in advance, out of sight; with `doNotLoadView`, without building its view.
    void loadScene(std::string_view name, bool doNotLoadView = false, const Value& params = {});
    /// Leaves the scene if it shows, destroys its view and forgets the scene until it is next
    /// needed. Harmless when it is not loaded.
    void removeScene(std::string_view name);

    /// Enters a scene in front of everything on the stage, in place of any other overlay.
    void showOverlay(std::string_view name, const Value& params = {});
    /// Leaves the overlay and destroys its view. Harmless when there is none.
    void hideOverlay();

    /// Null unless the scene is loaded.
    Ref<Scene> scene(std::string_view name) const;
    /// Empty when there is none.
    const std::string& currentSceneName() const { return currentName_; }
    const std::string& overlayName() const { return overlayName_; }

private:
    /// Runs `change` now, or once the change that is under way has ended.
    void perform(std::function<void()> change);
    void checkKnown(std::string_view name) const;
    Scene& load(const std::string& name, const Value& params);
    void closeOverlay();
    void leaveCurrent();

    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, Ref<Scene>, std::less<>> scenes_;
    std::string currentName_;
    std::string overlayName_;
    std::vector<std::function<void()>> changes_;
};

inline SceneManager& sceneManager() {
    return facility<SceneManager>();
}

}  // namespace kw
