/*
 * Carries out changes of scene one after another. Requests to enter, load, remove or overlay a
 * scene become closures that perform() queues, so a request from inside a scene's event waits for
 * the change under way. A scene comes from its factory when first needed and then stays loaded,
 * its view merely taken off the stage while another scene shows. An overlay differs in that its
 * view is destroyed each time it closes.
 */
#include "platform/scene/SceneManager.h"

#include "platform/base/Format.h"
#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"

namespace kw {

Group& Scene::view() const {
    check(view_ != nullptr, "The scene has no view");
    return *view_;
}

// A view that was removed from elsewhere counts as absent, so createScene runs again on a fresh
// group. view_ is set before the event because the handler builds in view().
void Scene::buildView() {
    if (hasView()) return;
    view_ = make<Group>();
    createScene(event_);
}

void Scene::destroyView() {
    if (hasView()) destroyScene(event_);
    removeNode(view_);
}

void Scene::enter() {
    willEnterScene(event_);
    stage().root().insert(view_);
    enterScene(event_);
}

// The view is detached rather than removed, which leaves it alive for the next enter().
void Scene::leave() {
    exitScene(event_);
    if (Group* parent = view_->parent()) parent->detach(*view_);
    didExitScene(event_);
}

void SceneManager::addScene(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

void SceneManager::gotoScene(std::string_view name, const Value& params) {
    checkKnown(name);
    // The closure owns copies of the name and the parameters, since it may run after the caller's
    // string has gone.
    perform([this, name = std::string(name), params] {
        leaveCurrent();
        Scene& next = load(name, params);
        next.buildView();
        // Set before enter(), so that the scene's own events already see it as the current one.
        currentName_ = name;
        next.enter();
    });
}

void SceneManager::loadScene(std::string_view name, bool doNotLoadView, const Value& params) {
    checkKnown(name);
    perform([this, name = std::string(name), doNotLoadView, params] {
        Scene& loaded = load(name, params);
        if (!doNotLoadView) loaded.buildView();
    });
}

void SceneManager::removeScene(std::string_view name) {
    perform([this, name = std::string(name)] {
        const auto removed = scene(name);
        if (!removed) return;
        if (name == overlayName_) closeOverlay();
        if (name == currentName_) leaveCurrent();
        removed->destroyView();
        removed->markRemoved();
        scenes_.erase(name);
        // The scene may be removing itself, and must be able to carry on.
        eventLoop().post([removed] {});
    });
}

void SceneManager::showOverlay(std::string_view name, const Value& params) {
    checkKnown(name);
    perform([this, name = std::string(name), params] {
        check(name != currentName_, "A scene cannot be its own overlay");
        // Comes before load() and buildView(), so showing the same overlay again gives it a new
        // view.
        closeOverlay();
        Scene& overlay = load(name, params);
        overlay.buildView();
        overlayName_ = name;
        overlay.enter();
        if (const auto beneath = scene(currentName_)) beneath->overlayBegan(overlay.event_);
    });
}

void SceneManager::hideOverlay() {
    perform([this] { closeOverlay(); });
}

Ref<Scene> SceneManager::scene(std::string_view name) const {
    const auto found = scenes_.find(name);
    return found == scenes_.end() ? nullptr : found->second;
}

// Only the outermost call runs the queue; a nested one finds two or more entries, leaves its own
// and returns. Each closure is moved out before it runs, because a nested push_back may reallocate
// the list.
void SceneManager::perform(std::function<void()> change) {
    changes_.push_back(std::move(change));
    if (changes_.size() > 1) return;
    while (!changes_.empty()) {
        // The entry stays in the list while it runs, to show that a change is under way.
        guarded(std::exchange(changes_.front(), nullptr));
        changes_.erase(changes_.begin());
    }
}

// Called before queueing, so that an unknown name throws to the caller and not in the middle of a
// change.
void SceneManager::checkKnown(std::string_view name) const {
    if (!factories_.contains(name)) fail(concat("There is no scene called '", name, "'"));
}

Scene& SceneManager::load(const std::string& name, const Value& params) {
    auto loaded = scene(name);
    if (!loaded) {
        loaded = factories_.at(name)();
        loaded->event_.sceneName = name;
        scenes_[name] = loaded;
    }
    if (!params.isNothing()) loaded->event_.params = params;
    return *loaded;
}

// The name is emptied before leave(), so the overlay's exit events already see no overlay. The
// scene stays loaded, and the one beneath hears of the end after the view has gone.
void SceneManager::closeOverlay() {
    const auto overlay = scene(std::exchange(overlayName_, {}));
    if (!overlay) return;
    overlay->leave();
    overlay->destroyView();
    if (const auto beneath = scene(currentName_)) beneath->overlayEnded(overlay->event_);
}

void SceneManager::leaveCurrent() {
    closeOverlay();
    if (const auto current = scene(std::exchange(currentName_, {}))) current->leave();
}

}  // namespace kw
