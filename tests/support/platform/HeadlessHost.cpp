/*
 * Simulates the machine that an engine runs on. The steady clock moves only in `advance`, which
 * takes engine turns and jumps from one due moment to the next. Touches, keys and text go straight
 * to the stage or the input and are followed by an advance of 0, so that what they make due has
 * run when the call returns. Documents live in a temporary directory that the constructor makes
 * and the destructor deletes. Passing time and injecting input need a running engine.
 */
#include "support/platform/HeadlessHost.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/Format.h"
#include "platform/host/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Stage.h"
#include "platform/services/LocalStore.h"
#include "platform/time/EventLoop.h"

namespace kw::test {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Noon, UTC, on 15 June 2026.
constexpr double kFirstWallTime = 1781524800;
// Real time, as `waitUntil` cannot measure its patience on a virtual clock that stands still.
constexpr auto kLongestWait = 30s;

}  // namespace

DeviceProfile androidPhone() {
    return {.platformName = "Android",
            .platformVersion = "13",
            .model = "Test Phone",
            .architecture = "ARM",
            .widthInInches = 4.5,
            .heightInInches = 2.5,
            .approximateDpi = 320,
            .densityName = "xhdpi",
            .appVersionCode = 1};
}

DeviceProfile iPhone() {
    return {.platformName = "iPhone OS",
            .platformVersion = "16.0",
            .model = "iPhone",
            .architecture = "iPhone10,3"};
}

// The scale is the smaller of 1024 / 480 = 2.13 and 768 / 320 = 2.4, so the width fits exactly and
// the height grows from 320 to 360 units.
DeviceProfile iPad() {
    DeviceProfile profile = iPhone();
    profile.model = "iPad";
    profile.architecture = "iPad7,5";
    profile.pixelWidth = 1024;
    profile.pixelHeight = 768;
    return profile;
}

DisplayConfig standardDisplay() {
    return {.imageSuffix = {{"-ipad", 1.5, 2}, {"-ipadhd", 4, 4}}};
}

// Resources are looked for beside the test's executable unless a test changes the path. The link
// in /proc makes this depend on Linux.
HeadlessHost::HeadlessHost()
    : resourcePath(fs::read_symlink("/proc/self/exe").parent_path() / "resources"),
      rootPath_(fs::temp_directory_path() / "tovalo-test-XXXXXX"),
      wallOrigin_(kFirstWallTime) {
    // Replaces the X's in rootPath_ itself with a unique ending, so it must run before the paths
    // below are built.
    check(mkdtemp(rootPath_.data()) != nullptr, "Cannot make a temporary directory");
    fs::create_directory(rootPath_ + "/documents");
    fs::create_directory(rootPath_ + "/temporary");
}

HeadlessHost::~HeadlessHost() {
    // With an error code `remove_all` reports failure there instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    fs::remove_all(rootPath_, ignored);
}

FilesDef HeadlessHost::filesDef() {
    return {.resourcePath = resourcePath,
            .documentsPath = rootPath_ + "/documents",
            .temporaryPath = rootPath_ + "/temporary",
            .isDurable = false,
            .fault = [this](FileStep step, const std::string& path) {
                // Looks up `fileFault` at each step instead of copying it, so a test can set or
                // clear it under a running engine. 0 means no fault. The host must outlive the
                // files that hold this callback.
                return fileFault ? fileFault(step, path) : 0;
            }};
}

void HeadlessHost::engineDidStart() {
    if (hasLocalStore) plugins().add(std::string(LocalStore::kPluginName), make<LocalStore>());
}

bool HeadlessHost::openUrl(const std::string& url) {
    // A refused address is not recorded.
    if (canOpenUrls) openedUrls.push_back(url);
    return canOpenUrls;
}

// Counts lines, not occurrences: a line that has the text twice counts once.
int HeadlessHost::timesPrinted(std::string_view text) const {
    return static_cast<int>(std::count_if(
        consoleLines.begin(), consoleLines.end(),
        [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// With alarms due at 10 and 40, advancing 30 from 0 takes a turn at 0, jumps to 10 for another,
// sees that 40 is too late and ends at 30. An alarm due exactly at the end is still delivered.
void HeadlessHost::advance(double milliseconds) {
    constexpr double kRounding = 1e-6;
    const double end = milliseconds_ + milliseconds;
    while (true) {
        Engine::current().turn();
        const auto due = eventLoop().nextDueTime();
        if (!due) break;
        // Only the distance is taken from the event loop, whose clock may start elsewhere. An
        // overdue alarm counts as due now, so time never runs backwards.
        const double next = milliseconds_ + std::max(0.0, *due - eventLoop().now());
        if (next > end + kRounding) break;
        // The tolerance above admits a moment slightly past the end, and this keeps the clock from
        // overshooting.
        milliseconds_ = std::min(next, end);
    }
    milliseconds_ = end;
}

// Frames fall on multiples of the interval. With an interval of 20 at time 50, one frame is
// floor(2.5) + 1 = 3 intervals, or 60, so 10 pass. The rounding makes 59.99999 count as frame 60
// already reached, and the next is then 80.
void HeadlessHost::advanceFrames(int count) {
    constexpr double kRounding = 1e-4;
    const double interval = eventLoop().frameInterval();
    const double now = eventLoop().now();
    advance((std::floor((now + kRounding) / interval) + count) * interval - now);
}

bool HeadlessHost::waitUntil(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    // A turn comes before each check, so that answers which have arrived are handled first. The
    // short sleep leaves other threads time to work.
    for (advance(0); !isDone(); advance(0)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TouchId HeadlessHost::touchDown(Vec2 position) {
    // Each press gets a fresh id, starting at 1, which becomes the default for the calls that
    // follow.
    deliverTouch(TouchPhase::Began, position, ++newestTouch_);
    return newestTouch_;
}

void HeadlessHost::touchMove(Vec2 position, std::optional<TouchId> id) {
    deliverTouch(TouchPhase::Moved, position, id);
}

void HeadlessHost::touchUp(Vec2 position, std::optional<TouchId> id) {
    deliverTouch(TouchPhase::Ended, position, id);
}

void HeadlessHost::touchCancel(Vec2 position, std::optional<TouchId> id) {
    deliverTouch(TouchPhase::Cancelled, position, id);
}

void HeadlessHost::deliverTouch(TouchPhase phase, Vec2 position, std::optional<TouchId> id) {
    stage().deliverTouch(phase, id.value_or(newestTouch_), position);
    advance(0);
}

void HeadlessHost::tap(Vec2 position) {
    touchDown(position);
    touchUp(position);
}

void HeadlessHost::drag(Vec2 from, Vec2 to, double milliseconds) {
    // At least one step, so that a drag shorter than a frame still moves. At 20 ms a frame, 100 ms
    // give 5 moves, each a fifth of the way, the last one on `to`.
    const int steps = std::max(1, static_cast<int>(milliseconds / eventLoop().frameInterval()));
    touchDown(from);
    for (int step = 1; step <= steps; ++step) {
        advance(milliseconds / steps);
        touchMove(from + (to - from) * (static_cast<double>(step) / steps));
    }
    touchUp(to);
}

bool HeadlessHost::pressKey(const std::string& keyName) {
    input().deliverKey({keyName, KeyPhase::Down});
    const bool isHandled = input().deliverKey({keyName, KeyPhase::Up});
    advance(0);
    return isHandled;
}

void HeadlessHost::type(const std::string& text) {
    input().textInput.emitGuarded(text);
    advance(0);
}

// Takes no turn afterwards, unlike the other inputs; a test that waits for later effects must
// advance time itself.
void HeadlessHost::send(SystemEventType type, const std::string& url) {
    Engine::current().deliver({type, url});
}

std::string HeadlessHost::documentPath(std::string_view name) const {
    return concat(rootPath_, "/documents/", name);
}

std::optional<std::string> HeadlessHost::readDocument(std::string_view name) const {
    const std::ifstream file(documentPath(name), std::ios::binary);
    // Tells a missing document from an empty one, which gives an empty string.
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void HeadlessHost::writeDocument(std::string_view name, std::string_view bytes) const {
    const fs::path path = documentPath(name);
    // Lets the name contain directories that do not exist yet.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Also removes a whole directory, and does nothing when the name does not exist.
void HeadlessHost::removeDocument(std::string_view name) const {
    fs::remove_all(documentPath(name));
}

}  // namespace kw::test
