/*
 * Shows a login button and a name line that follow what the Facebook service posts. A tap only
 * asks the service to connect or disconnect; the button changes state when the logged-in
 * notification arrives. The listeners exist from onStart until the object is stopped, so outside
 * that time neither part is updated.
 */
#include "game/Screens/ContentSettings/FacebookConnector.h"

#include <algorithm>
#include <utility>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/social/KWFB.h"
#include "kwlibrary/social/KWFBService.h"
#include "kwlibrary/ui/KWStyle.h"

namespace kw::game {

namespace {

constexpr double kUserNameY = -35;
constexpr double kMaxWidth = 300;

}  // namespace

FacebookConnector::FacebookConnector(Ref<KWFBService> fbService,
                                     GameObjectNotifications gameObjectNotifications)
    : KWGameObject(std::move(gameObjectNotifications)), fbService_(std::move(fbService)) {
    // Tests the member because the parameter has already been moved from. The button handlers and
    // onStart use the service without another test.
    checkIn(fbService_ != nullptr, "FacebookConnector", "new", "there is no fbService");
    anchorChildren = true;
    connectButton_ = insert(KWStyle::newStateButton(
        {.states = {{.state = false, .label = "LOGIN", .onRelease = whileAlive([this] {
                                                           fbService_->connect();
                                                       })},
                    {.state = true, .label = "LOGOUT", .onRelease = whileAlive([this] {
                                                           fbService_->disconnect();
                                                       })}},
         .initialState = KWFB::shared().didLogin()}));
    userName_ = insert(KWStyle::newText({.y = kUserNameY}));
}

void FacebookConnector::onStart() {
    const auto onLoggedIn = [this](const Notification& note) {
        connectButton_->setState(note.payload());
    };
    const auto onUserInfo = [this](const Notification& note) { showUser(note.payload()); };
    listeners_ = KWNotification::shared().registerListeners(
        *this, {{kFacebookService,
                 {{KWFBService::kLoggedIn, onLoggedIn}, {KWFBService::kUserInfo, onUserInfo}}}});

    // Must follow the registration, or the state broadcast here would find no listener and the
    // button would keep its initial state.
    fbService_->broadcastCurrentState();
    if (KWFB::shared().didLogin()) fbService_->fetchUserInfo();
}

// The scale goes back to 1 before measuring, or an earlier shrink would distort the new result. A
// measured width of 400 gives 300 / 400 = 0.75, while one of 200 stays at 1, as text is never
// enlarged. User info without a name shows the invitation to log in.
void FacebookConnector::showUser(const Value& userInfo) {
    const auto name = userInfo["name"].text();
    userName_->setScale(1);
    userName_->setText(name ? format("Logged in as: %s", *name) : "Log in to Facebook");
    userName_->setScale(std::min(1.0, kMaxWidth / contentWidth()));
}

}  // namespace kw::game
