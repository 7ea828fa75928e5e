/*
 * Builds an overlay with three switches, a button that restores purchases and a way back. The
 * constructor reads the current settings to give each switch its first state. From then on a tap
 * flips the switch and hands the new state to that row's function, which changes the audio or
 * notification service at once, so closing has no settings to apply. The back button and the back
 * key both end in backButtonEvent, which finishes the overlay with the opener's callback.
 */
#include "game/Screens/ContentSettings/ContentSettings.h"

#include "game/KWConfig/KWAudioConfig.h"
#include "game/Screens/ContentSettings/ContentSettingsStylesheet.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "kwlibrary/services/KWLocalNotifications.h"
#include "kwlibrary/ui/KWAudio.h"

namespace kw::game {

namespace {

namespace Styles = ContentSettingsStylesheet;

constexpr double kFirstRowAboveCenter = 110;
constexpr double kRowSpacing = 55;
/// From the centre of the screen to a row's title on the left, and to its switch on the right.
constexpr double kRowHalfWidth = 110;
constexpr double kRestoreBelowCenter = 80;
constexpr double kRestoreLabelWidth = 120;
constexpr double kBackMargin = 10;

void playSwitchSound(bool isOn) {
    playSound(isOn ? kSFXSettingsCheckBoxIn : kSFXSettingsCheckBoxOut);
}

// The game music is requested after the setting has changed, so that on turning music on the
// request finds it enabled. In the other order it would be made while music was still off.
void switchMusic(bool isOn) {
    playSwitchSound(isOn);
    KWAudio::shared().setEnableBgm(isOn);
    playSound(kBGMGame);
}

/// The switch comes first, so that turning the effects off is silent and turning them on is not.
void switchEffects(bool isOn) {
    KWAudio::shared().setEnableSfx(isOn);
    playSwitchSound(isOn);
}

void switchNotifications(bool isOn) {
    playSwitchSound(isOn);
    KWLocalNotifications::shared().setEnableLocalNotifications(isOn);
    playSound(kSFXButton1);
}

void restorePurchases() {
    playSound(kSFXButton1);
    KWShop::shared().restore();
}

}  // namespace

// What one row needs: the id given to the button in both of its states, the title, the state to
// start in and the function that receives each new state. Each row must set onChange, because a
// tap calls it directly.
struct ContentSettings::Switch {
    std::string id;
    std::string title;
    bool isOn = false;
    void (*onChange)(bool isOn) = nullptr;
};

ContentSettings::ContentSettings(KWContentStack& contentStack, const Params& params)
    : Overlay(contentStack, params.gameObjectNotifications), callback_(params.callback) {
    insert(KWTouchLocker::newGlobalLocker());
    insert(newRoomBackdrop());

    const Switch rows[] = {
        {"btMusic", "Music", KWAudio::shared().getEnableBgm(), switchMusic},
        {"btSoundEffects", "Sound Effects", KWAudio::shared().getEnableSfx(), switchEffects},
        {"btNotifications", "Notifications",
         KWLocalNotifications::shared().getEnableLocalNotifications(), switchNotifications}};
    // The three rows lie 110, 55 and 0 above the centre, which leaves the restore button, 80 below
    // it, clear of the last one. A fourth row would land at 55 below and crowd that button.
    double rowY = centerY() - kFirstRowAboveCenter;
    for (const Switch& row : rows) {
        addSwitchRow(row, rowY);
        rowY += kRowSpacing;
    }

    insert(KWStyle::newButton({.id = "btRestore",
                               .style = Styles::Restore,
                               .label = "RESTORE PURCHASES",
                               .x = centerX(),
                               .y = centerY() + kRestoreBelowCenter,
                               .labelWidth = kRestoreLabelWidth,
                               .onRelease = whileActive(restorePurchases)}));
    insert(newAnchoredButton(ReferencePoint::BottomLeft,
                             {.id = "btBack",
                              .style = Styles::Back,
                              .x = screenLeft() + kBackMargin,
                              .y = screenBottom() - kBackMargin,
                              .onRelease = whileActive([this] { backButtonEvent(); })}));
}

// The header goes in first, so that the title and switch are drawn over it. The title starts 110
// left of the centre and the switch ends 110 right of it, which keeps both columns aligned
// whatever the length of a title.
void ContentSettings::addSwitchRow(const Switch& row, double rowY) {
    insert(newScreenWideHeader(rowY));
    insert(KWStyle::newText({.label = row.title,
                             .style = Styles::ToggleTitle,
                             .x = centerX() - kRowHalfWidth,
                             .y = rowY,
                             .anchorX = 0}));

    // Serves both states. The event names the button that was tapped, and from it the state button
    // around it is found. The state is read after the flip, so tapping a switch that is off passes
    // true. Only the function pointer is captured, by value, because the row itself is gone once
    // the constructor returns.
    const auto flip = [onChange = row.onChange](const ButtonEvent& event) {
        StateButton& button = *StateButton::holding(*event.button);
        button.goToNextState();
        onChange(button.currentState() == Value(true));
    };
    const auto button = insert(KWStyle::newStateButton(
        {.states =
             {{.state = true, .id = row.id, .style = Styles::CheckboxOn, .onRelease = flip},
              {.state = false, .id = row.id, .style = Styles::CheckboxOff, .onRelease = flip}},
         .initialState = row.isOn,
         .x = centerX() + kRowHalfWidth,
         .y = rowY}));
    button->anchorChildren = true;
    button->setAnchor(ReferencePoint::CenterRight);
}

void ContentSettings::onEntered() {
    takeBackKey([this] { backButtonEvent(); });
}

void ContentSettings::backButtonEvent() {
    playSound(kSFXButton1);
    finish(callback_);
}

}  // namespace kw::game
