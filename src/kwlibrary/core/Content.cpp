/*
 * Keeps a content's active flag and its default exit: deactivate clears the flag before it calls
 * onDeactivate, so a finish that is followed by onStop still notifies only once.
 */
#include "kwlibrary/core/Content.h"

#include "kwlibrary/core/KWContentStack.h"

namespace kw {

Content::Content(KWContentStack& contentStack, GameObjectNotifications notifications)
    : KWGameObject(std::move(notifications)), contentStack_(contentStack) {}

void Content::deactivate() {
    if (std::exchange(isActive_, false)) onDeactivate();
}

void Content::finish(std::function<void()> callback) {
    deactivate();
    contentStack_.popOrStopContent(*this);
    if (callback) callback();
}

void Content::onStart() {
    isActive_ = true;
}

void Content::onStop() {
    deactivate();
}

}  // namespace kw
