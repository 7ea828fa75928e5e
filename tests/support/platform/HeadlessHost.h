#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/host/Host.h"
#include "platform/scene/Touch.h"
#include "platform/system/Viewport.h"

namespace kw::test {

/// Landscape profiles with 568 x 320 units at scale 2, but for the tablet's 480 x 360.
DeviceProfile androidPhone();
DeviceProfile iPhone();
DeviceProfile iPad();

/// 320 x 480 with the two larger image variants.
DisplayConfig standardDisplay();

/// A machine that exists only in a test: a virtual clock, injected input, a documents directory of
/// its own and files that fail on demand. An engine made anew on the same host is a relaunch.
class HeadlessHost : public Host {
public:
    HeadlessHost();
    ~HeadlessHost() override;

    // What the next engine will find.
    DeviceProfile profile;
    AudioOutput audio = AudioOutput::None;
    std::string resourcePath;
    /// Whether each engine gets the desktop's `LocalStore`, in place of any other store service.
    bool hasLocalStore = true;

    /// See `FilesDef::fault`. Takes effect at once.
    std::function<int(FileStep, const std::string& path)> fileFault;
    bool canOpenUrls = true;

    // What the game has done to the machine.
    std::vector<std::string> consoleLines;
    std::vector<std::string> openedUrls;
    int vibrations = 0;
    bool isStatusBarVisible = true;
    bool isIdleTimerOn = true;
    bool isExitRequested = false;

    /// How many console lines contain `text`.
    int timesPrinted(std::string_view text) const;

    /// Lets time pass, delivering every alarm and frame at its exact moment. With 0 it delivers
    /// what is due now.
    void advance(double milliseconds);
    /// Lets time pass up to and including the next `count` frames.
    void advanceFrames(int count = 1);
    /// Takes turns in real time, the virtual clock standing still, until `isDone` holds. For
    /// answers from the loopback network. False when it gave up.
    bool waitUntil(const std::function<bool()>& isDone);
    /// Moves the wall clock alone, as when the player changes it or the app is closed for a while.
    void shiftWallClock(double seconds) { wallOrigin_ += seconds; }
    void setWallClock(double seconds) { shiftWallClock(seconds - wallSeconds()); }

    /// Puts a finger down, in content units. The calls below default to the newest finger.
    TouchId touchDown(Vec2 position);
    void touchMove(Vec2 position, std::optional<TouchId> id = {});
    void touchUp(Vec2 position, std::optional<TouchId> id = {});
    void touchCancel(Vec2 position, std::optional<TouchId> id = {});
    /// Down and up, with no time between.
    void tap(Vec2 position);
    /// Down, a move at every frame, and up.
    void drag(Vec2 from, Vec2 to, double milliseconds = 100);

    /// Down and up. Tells whether the release was handled.
    bool pressKey(const std::string& keyName);
    void type(const std::string& text);
    void send(SystemEventType type, const std::string& url = {});

    // The documents directory, behind the game's back and its faults.
    std::string documentPath(std::string_view name) const;
    std::optional<std::string> readDocument(std::string_view name) const;
    void writeDocument(std::string_view name, std::string_view bytes) const;
    void removeDocument(std::string_view name) const;

    double steadyMilliseconds() const override { return milliseconds_; }
    double wallSeconds() const override { return wallOrigin_ + milliseconds_ / 1000; }
    DeviceProfile deviceProfile() const override { return profile; }
    FilesDef filesDef() override;
    AudioOutput audioOutput() const override { return audio; }
    void printLine(std::string_view line) override { consoleLines.emplace_back(line); }
    void engineDidStart() override;
    void setStatusBarVisible(bool isVisible) override { isStatusBarVisible = isVisible; }
    void setIdleTimer(bool isOn) override { isIdleTimerOn = isOn; }
    void vibrate() override { ++vibrations; }
    bool openUrl(const std::string& url) override;
    void requestExit() override { isExitRequested = true; }

private:
    void deliverTouch(TouchPhase phase, Vec2 position, std::optional<TouchId> id);

    std::string rootPath_;
    double milliseconds_ = 0;
    double wallOrigin_;
    TouchId newestTouch_ = 0;
};

}  // namespace kw::test
