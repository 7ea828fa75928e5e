#include "platform/desktop/DesktopHost.h"

#include <malloc.h>
#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/base/Ascii.h"
#include "platform/desktop/Accelerometer.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/Directories.h"
#include "platform/desktop/DocumentsOwner.h"
#include "platform/desktop/StopSignals.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/desktop/Window.h"
#include "platform/desktop/WindowEvents.h"
#include "platform/host/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/services/LocalStore.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

/// How often work that cannot wake the loop is looked after.
constexpr double kPollMilliseconds = 8;

/// Bytes from which a block of memory goes back to the system when it is freed. Left to itself the
/// allocator raises this after the first decoded picture, and keeps the later ones' memory.
constexpr int kLargeBlockSize = 256 * 1024;

/// "pt" for a locale of "pt_BR.UTF-8"; absent for "C" and its like.
std::optional<std::string> userLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string language(locale.substr(0, locale.find_first_of("_.@")));
        return language == ascii::toLower(language) ? std::optional(language) : std::nullopt;
    }
    return std::nullopt;
}

void writeLine(std::FILE* stream, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

struct DesktopHost::Parts {
    explicit Parts(const DesktopHostDef& def)
        : deadline(kStopGraceMilliseconds, [guard = writeGuard] { guard->closeForGood(); }),
          resourcePath(findResources("/proc/self/exe", def.appId)),
          documentsPath(prepareDocuments(def.appId)),
          owner(documentsPath, def.title),
          temporaryFolder(def.appId),
          window(def.title, {def.width, def.height}) {}

    /// Every write of the documents and temporary files holds it.
    std::shared_ptr<WriteGuard> writeGuard = std::make_shared<WriteGuard>();
    /// Started by a stop signal, and ended only once the window is gone too, since closing it may
    /// wait on the graphics driver as well.
    ProcessDeadline deadline;
    std::string resourcePath;
    std::string documentsPath;
    /// Before anything reads or writes a document. It is the process's, not the engine's, so that
    /// the engine may be made again over the same documents.
    DocumentsOwner owner;
    TemporaryFolder temporaryFolder;
    Window window;
    WindowEvents events{window};
    /// Ends before the desktop is disconnected, since it posts events to the window.
    WindowRequests windowRequests{
        owner, [this](int connection) { return events.askToComeForward(connection); }};
    Accelerometer accelerometer;
};

DesktopHost::DesktopHost(DesktopHostDef def) : def_(std::move(def)) {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockSize);
    holdStopSignals();
    // A closed connection or console is an error to report, not a reason to die unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    parts_ = std::make_unique<Parts>(def_);
}

DesktopHost::~DesktopHost() = default;

int DesktopHost::run() {
    const StopSignalWatcher watcher([this](int signal) {
        WindowEvents::askToClose();
        // As a shell tells of a process that the signal ended.
        parts_->deadline.start(128 + signal);
    });
    Engine::current().deliver({SystemEventType::ApplicationStart});
    showFirstPicture();
    bool isOpen = parts_->events.waitAndDeliver(0);
    while (isOpen && !isExitRequested_) {
        takeTurn();
        isOpen = parts_->events.waitAndDeliver(timeToSleep());
    }
    Engine::current().deliver({SystemEventType::ApplicationExit});
    return EXIT_SUCCESS;
}

void DesktopHost::showFirstPicture() {
    // The game has built its first screen by now. While this thread waits for the graphics driver,
    // others decode the screen's pictures and sounds, and its fade from black runs its course.
    textures().decodeAhead();
    Engine::current().turn();
    parts_->window.open();
    takeTurn();

    // Each of these is a round trip to the desktop, for which the picture should not wait.
    hasShownPicture_ = true;
    parts_->window.setIcon(files().path(def_.iconFile, Directory::Resource));
    setIdleTimer(isIdleTimerOn_);
}

void DesktopHost::takeTurn() {
    const double time = eventLoop().now();
    Engine::current().turn();
    if (eventLoop().isSuspended()) return;
    parts_->accelerometer.followDemand();
    parts_->window.acceptTyping(!input().textInput.isEmpty());

    // A change is drawn at once, but only one picture to a frame: more would queue up behind the
    // monitor, and the screen would lag behind the finger.
    isDrawOwed_ = time < nextDrawTime_;
    if (isDrawOwed_) return;
    guarded([&] {
        if (!parts_->window.display().drawIfChanged()) return;
        const double interval = eventLoop().frameInterval();
        nextDrawTime_ = (std::floor(time / interval) + 1) * interval;
    });
}

std::optional<double> DesktopHost::timeToSleep() const {
    const EventLoop& loop = eventLoop();
    if (isExitRequested_) return 0;
    if (loop.isSuspended()) return std::nullopt;

    std::optional<double> due = loop.nextDueTime();
    const auto wakeBy = [&due](double time) { due = std::min(due.value_or(time), time); };
    if (isDrawOwed_) wakeBy(nextDrawTime_);
    if (!loop.poll.isEmpty()) wakeBy(loop.now() + kPollMilliseconds);
    return due ? std::optional(*due - loop.now()) : std::nullopt;
}

int DesktopHost::reportFailure(const StartupError& error, const std::string& title) {
    // The running copy's window coming forward says all that a message would.
    const auto* running = dynamic_cast<const AlreadyRunning*>(&error);
    if (running && running->hasRaisedItsWindow()) return EXIT_SUCCESS;
    writeLine(stderr, error.what());
    // Started from the desktop's menu, the game has no terminal that would show the line.
    Window::showMessage(title, error.what());
    return EXIT_FAILURE;
}

double DesktopHost::steadyMilliseconds() const {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double DesktopHost::wallSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

DeviceProfile DesktopHost::deviceProfile() const {
    utsname system{};
    uname(&system);
    return {.platformVersion = system.release,
            .architecture = system.machine,
            .appName = def_.title,
            .language = userLanguage().value_or("en"),
            .pixelWidth = parts_->window.openingSize().width,
            .pixelHeight = parts_->window.openingSize().height};
}

FilesDef DesktopHost::filesDef() {
    return {.resourcePath = parts_->resourcePath,
            .documentsPath = parts_->documentsPath,
            .temporaryPath = parts_->temporaryFolder.path(),
            .writeGuard = parts_->writeGuard};
}

void DesktopHost::printLine(std::string_view line) {
    writeLine(stdout, line);
}

void DesktopHost::engineDidStart() {
    plugins().add(std::string(LocalStore::kPluginName), make<LocalStore>());
    addDesktopServices(plugins());
}

void DesktopHost::setIdleTimer(bool isOn) {
    isIdleTimerOn_ = isOn;
    if (hasShownPicture_) parts_->window.allowScreenSaver(isOn);
}

bool DesktopHost::openUrl(const std::string& url) {
    return openWithDesktop(url);
}

}  // namespace kw
