#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/StartupError.h"
#include "platform/host/Host.h"

namespace kw {

struct DesktopHostDef {
    std::string title;
    /// Names the documents directory and the folder of the installed resources.
    std::string appId;
    /// The window at launch where the screen has room for it; elsewhere the largest window of its
    /// shape that fits. Where the screen has room for twice the size, frame and margin included,
    /// the window opens at that: for the game, 4 pixels a unit, at which its largest pictures are
    /// drawn. That window fixes the visible area.
    int width = 1136;
    int height = 640;
    /// A picture among the resources. Without it the window has the desktop's plain icon.
    std::string iconFile = "Icon.png";
};

/// The host that players run: a window, its input devices and the user's directories.
///
///     try {
///         DesktopHost host({.title = "Tovalo", .appId = "tovalo"});
///         Engine engine(host, display);
///         return host.run();
///     } catch (const StartupError& error) {
///         return DesktopHost::reportFailure(error, "Tovalo");
///     }
class DesktopHost : public Host {
public:
    /// How long the game has to close after a stop signal, delivering the exit event and saving,
    /// before it is ended where it stands, once no write is under way.
    static constexpr double kStopGraceMilliseconds = 1500;

    /// Throws a `StartupError` when there is no display, no resources or nowhere to save, and an
    /// `AlreadyRunning` when another copy of the game has the documents, having touched none of
    /// them.
    explicit DesktopHost(DesktopHostDef def);
    ~DesktopHost() override;

    /// Delivers the start event to the running engine, opens the window and drives the engine until
    /// the window is closed, a signal asks to stop or the game does; then delivers the exit event.
    /// Gives the exit status. Throws a `StartupError` when the window cannot be opened.
    int run();

    /// Prints the message on the standard error stream and gives the exit status. A player who
    /// started the game from the desktop's menu has no terminal to read it on, so where a display
    /// can be reached the message also shows in a dialog under `title`, until the player closes it.
    /// A copy that found another running and brought its window forward says nothing, and has not
    /// failed.
    static int reportFailure(const StartupError& error, const std::string& title);

    double steadyMilliseconds() const override;
    double wallSeconds() const override;
    DeviceProfile deviceProfile() const override;
    FilesDef filesDef() override;
    AudioOutput audioOutput() const override { return AudioOutput::Device; }
    void printLine(std::string_view line) override;
    void engineDidStart() override;

    void setStatusBarVisible(bool) override {}
    void setIdleTimer(bool isOn) override;
    void vibrate() override {}
    bool openUrl(const std::string& url) override;
    void requestExit() override { isExitRequested_ = true; }

private:
    struct Parts;

    void showFirstPicture();
    /// Lets the engine deliver what is due, and draws the result.
    void takeTurn();
    /// Milliseconds until the next turn is needed; absent when only an event can call for one.
    std::optional<double> timeToSleep() const;

    DesktopHostDef def_;
    std::unique_ptr<Parts> parts_;
    bool hasShownPicture_ = false;
    bool isIdleTimerOn_ = true;
    bool isExitRequested_ = false;
    /// On the run-time clock: the start of the frame after the one that was last drawn.
    double nextDrawTime_ = 0;
    /// A turn came too early to be drawn.
    bool isDrawOwed_ = false;
};

}  // namespace kw
