#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/render/BufferAgeQuery.h"
#include "support/platform/XServer.h"

namespace kw {
namespace {

/// A hidden window on one of SDL's video drivers, with one of its renderers, for as long as this
/// lives. The renderer is null where that pair cannot be had here.
class DriverWindow {
public:
    // The hints come first because SDL reads them while it starts the video driver and makes the
    // window and renderer. An early return or a failed creation leaves the remaining pointers
    // null, which the destructor allows for.
    DriverWindow(const char* video, const char* renderer, bool forcesEgl = false) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, forcesEgl ? "1" : "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
        if (SDL_VideoInit(video) != 0) return;
        window_ = SDL_CreateWindow("Tovalo", 0, 0, 64, 48, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        // Index -1 lets SDL look for a render driver itself, beginning with the one named by the
        // hint.
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    // A copy would destroy the same window and renderer a second time.
    DriverWindow(const DriverWindow&) = delete;
    DriverWindow& operator=(const DriverWindow&) = delete;
    ~DriverWindow() {
        // Taken down in reverse order: the renderer before the window it draws into, and both
        // before the video driver. The hints are reset last so that they don't reach the next test
        // in this process.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_VideoQuit();
        SDL_ResetHints();
    }

    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// An X error that reached Xlib's default handler would end the whole test run, so getting through
// the loop is part of the check. Pairs that cannot be had are skipped.
TEST(BufferAgeQueryTest, AnswersOnEveryDriverWithoutEndingTheProcess) {
    const struct {
        const char* video;
        const char* renderer;
        bool forcesEgl;
    } cases[] = {{"offscreen", "opengl", false}, {"offscreen", "opengles2", false},
                 {"x11", "opengl", false},       {"x11", "opengles2", false},
                 {"x11", "opengl", true},        {"x11", "opengles2", true},
                 {"wayland", "opengl", false},   {"wayland", "opengles2", false}};
    const test::XServer server;
    // Read after the server object exists, so that a display which it put into the environment
    // would count. The object also outlives each window made in the loop.
    const bool hasX = std::getenv("DISPLAY") != nullptr;
    for (const auto& [video, rendererName, forcesEgl] : cases) {
        SCOPED_TRACE(testing::Message()
                     << video << ", " << rendererName << (forcesEgl ? ", EGL forced" : ""));
        // Destroyed at the end of each turn, so one video driver is shut down before the next is
        // started.
        const DriverWindow window(video, rendererName, forcesEgl);
        if (!window.renderer()) {
            // With a display at hand a missing x11 renderer is a failure; for the other video
            // drivers it just means there is nothing to test.
            EXPECT_FALSE(hasX && std::string_view(video) == "x11") << SDL_GetError();
            continue;
        }
        const BufferAgeQuery query(window.renderer());
        EXPECT_EQ(query.mayReadWindowBack(), std::string_view(video) != "wayland");
        for (int frame = 0; frame < 3; ++frame) {
            SDL_RenderClear(window.renderer());
            // Which age comes back is up to the driver, so no value is expected. The answer is
            // fixed only where the query cannot tell: then it has to be nullopt, never a number.
            const std::optional<int> age = query.backBufferAge();
            if (!query.canTell()) {
                EXPECT_EQ(age, std::nullopt);
            }
            SDL_RenderPresent(window.renderer());
        }
    }
}

/// What the stand-ins for GLX, EGL and Xlib play, and what they were asked.
struct FakeDriver {
    bool isGlxCurrent = false;
    const char* glxExtensions = nullptr;
    bool isEglCurrent = false;
    const char* eglExtensions = nullptr;
    // Zero plays a context without a drawable.
    unsigned long drawable = 7;
    int age = 2;
    // The two X error flags differ in when the error arises: while the extension list is read, or
    // while the age is asked for.
    bool probeRaisesXError = false;
    bool queryRaisesXError = false;
    bool eglQueryFails = false;
    const char* videoDriver = "x11";

    // Counts GLX calls made while no GLX context is current, apart from the question whether there
    // is one. The tests expect it to stay 0.
    int glxCallsWithoutContext = 0;
    int queries = 0;
    int syncs = 0;
    // Counts each call of XSetErrorHandler, so setting a handler and putting the old one back adds
    // two.
    int handlersSet = 0;
    unsigned long drawableAsked = 0;
    // An error waits here until the next XSync, as Xlib reports errors later than the call that
    // caused them.
    bool isXErrorPending = false;
    int processEndings = 0;
    BufferAgeCalls::XErrorHandler handler = nullptr;
};

// The stand-ins are plain functions, as the real calls are, so they find their script here.
FakeDriver* fake = nullptr;
char fakeHandle = 0;

// Plays the handler that the process had before the query came along. It counts instead of
// exiting, so a test can see that an error slipped through to it.
int endTheProcess(void*, void*) {
    ++fake->processEndings;
    return 0;
}

// Returns a handle even without a context, so that a wrong call shows up in the count and not as a
// crash.
void* glxHandle() {
    if (!fake->isGlxCurrent) ++fake->glxCallsWithoutContext;
    return &fakeHandle;
}

void playFakeDriver(BufferAgeCalls& calls) {
    calls.glXGetCurrentContext = [] { return fake->isGlxCurrent ? glxHandle() : nullptr; };
    calls.glXGetCurrentDisplay = [] { return glxHandle(); };
    // glxHandle() is called for its counting; its result is not null, so the scripted drawable
    // comes back.
    calls.glXGetCurrentDrawable = [] { return glxHandle() ? fake->drawable : 0; };
    calls.glXQueryExtensionsString = [](void*, int) {
        glxHandle();
        // The error is only noted here, and |= keeps one that is already waiting.
        fake->isXErrorPending |= fake->probeRaisesXError;
        return fake->glxExtensions;
    };
    calls.glXQueryDrawable = [](void*, unsigned long drawable, int attribute, unsigned* value) {
        glxHandle();
        ++fake->queries;
        fake->drawableAsked = drawable;
        fake->isXErrorPending |= fake->queryRaisesXError;
        // Any other attribute leaves the value untouched, so asking for the wrong one does not
        // yield the scripted age.
        if (attribute == 0x20F4) *value = fake->age;
    };
    calls.eglGetCurrentContext = []() -> void* {
        return fake->isEglCurrent ? &fakeHandle : nullptr;
    };
    calls.eglGetCurrentDisplay = []() -> void* {
        return fake->isEglCurrent ? &fakeHandle : nullptr;
    };
    calls.eglGetCurrentSurface = [](int) -> void* {
        return fake->isEglCurrent ? &fakeHandle : nullptr;
    };
    calls.eglQueryString = [](void*, int) { return fake->eglExtensions; };
    calls.eglQuerySurface = [](void*, void*, int attribute, int* value) {
        // Zero means failure in EGL, and the value stays unwritten, so the caller has to look at
        // the result first.
        if (fake->eglQueryFails || attribute != 0x313D) return 0u;
        *value = fake->age;
        return 1u;
    };
    // Like Xlib, the stand-in hands an error to the handler that is set when it arrives.
    calls.XSetErrorHandler = [](BufferAgeCalls::XErrorHandler handler) {
        ++fake->handlersSet;
        // Returns the handler that was set before, as Xlib does; the query needs it to put the
        // process's handler back.
        return std::exchange(fake->handler, handler);
    };
    calls.XSync = [](void* display, int) {
        ++fake->syncs;
        // The flag is cleared before the call, so each error is delivered once. It goes to the
        // handler set at this moment: restoring the old handler before the sync would send the
        // error to endTheProcess. The event is null, so a handler must not read it.
        if (std::exchange(fake->isXErrorPending, false)) fake->handler(display, nullptr);
        return 0;
    };
    calls.XDefaultScreen = [](void*) { return 0; };
    calls.SDL_GetCurrentVideoDriver = [] { return fake->videoDriver; };
}

class FakeDriverTest : public testing::Test {
protected:
    void SetUp() override {
        if (!window_.renderer()) GTEST_SKIP() << "No OpenGL renderer here";
    }

    /// The query over the stand-ins, which play `driver`.
    BufferAgeQuery queryOver(FakeDriver& driver) const {
        driver.handler = &endTheProcess;
        fake = &driver;
        return BufferAgeQuery(window_.renderer(), playFakeDriver);
    }

private:
    DriverWindow window_{"offscreen", "opengl"};
};

TEST_F(FakeDriverTest, TellsOnlyWhatTheCurrentBindingOffers) {
    const auto glx = [](const char* extensions) {
        return FakeDriver{.isGlxCurrent = true, .glxExtensions = extensions};
    };
    // The age differs from the default of 2, so an answer taken from the wrong binding would be
    // noticed.
    const auto egl = [](const char* extensions) {
        return FakeDriver{.isEglCurrent = true, .eglExtensions = extensions, .age = 3};
    };
    const char* kGlxAges = "GLX_ARB_create_context GLX_EXT_buffer_age GLX_SGI_swap_control";
    const char* kEglAges = "EGL_KHR_image_base EGL_EXT_buffer_age";
    // Works on a copy, and picks the flag to set through a pointer to member.
    const auto with = [](FakeDriver driver, bool FakeDriver::*fault) {
        driver.*fault = true;
        return driver;
    };
    // A case that leaves out its age expects nullopt. Where the query itself fails, canTell is
    // still true, because the extension was listed. The lists of longer words hold the right name
    // only as the start of another word, so a plain substring search would be fooled.
    const struct {
        const char* what;
        FakeDriver driver;
        bool canTell;
        std::optional<int> age;
    } cases[] = {
        {"GLX with buffer ages", glx(kGlxAges), true, 2},
        {"GLX naming only longer words", glx("GLX_EXT_buffer_ages GLX_EXT_buffer_age_2"), false},
        {"GLX without a list", glx(nullptr), false},
        {"GLX whose list raises an X error", with(glx(kGlxAges), &FakeDriver::probeRaisesXError),
         false},
        {"GLX whose query raises an X error", with(glx(kGlxAges), &FakeDriver::queryRaisesXError),
         true},
        {"EGL with buffer ages", egl(kEglAges), true, 3},
        {"EGL without them", egl("EGL_KHR_partial_update EGL_EXT_buffer_age_x"), false},
        {"EGL failing the query", with(egl(kEglAges), &FakeDriver::eglQueryFails), true},
        {"no context at all", {.glxExtensions = kGlxAges, .eglExtensions = kEglAges}, false},
    };
    for (auto [what, driver, canTell, age] : cases) {
        SCOPED_TRACE(what);
        const BufferAgeQuery query = queryOver(driver);
        EXPECT_EQ(query.canTell(), canTell);
        EXPECT_EQ(query.backBufferAge(), age);
        EXPECT_EQ(driver.glxCallsWithoutContext, 0);
        EXPECT_EQ(driver.processEndings, 0);
        EXPECT_EQ(driver.handler, &endTheProcess) << "The process's own handler is back";
    }
}

TEST_F(FakeDriverTest, AsksAboutTheDrawableOfEachFrame) {
    FakeDriver driver{.isGlxCurrent = true, .glxExtensions = "GLX_EXT_buffer_age"};
    const BufferAgeQuery query = queryOver(driver);
    EXPECT_EQ(query.backBufferAge(), 2);
    EXPECT_EQ(driver.drawableAsked, 7u);

    driver.drawable = 9;
    // Zero is an answer of its own and must not be confused with nullopt.
    driver.age = 0;
    EXPECT_EQ(query.backBufferAge(), 0) << "A fresh buffer";
    EXPECT_EQ(driver.drawableAsked, 9u);

    driver.drawable = 0;
    EXPECT_EQ(query.backBufferAge(), std::nullopt) << "No drawable";
    // The drawable is back, so only the missing context can explain the next answer.
    driver.drawable = 9;
    driver.isGlxCurrent = false;
    EXPECT_EQ(query.backBufferAge(), std::nullopt) << "No context";
    EXPECT_EQ(driver.glxCallsWithoutContext, 0);
}

// Catching an X error costs a round trip to the server, so it should not happen on each frame.
TEST_F(FakeDriverTest, KeepsXErrorsAsideOnlyAtTheFirstQueryAboutADrawable) {
    FakeDriver driver{.isGlxCurrent = true, .glxExtensions = "GLX_EXT_buffer_age"};
    const BufferAgeQuery query = queryOver(driver);
    const auto roundTrips = [&] { return std::pair(driver.syncs, driver.handlersSet); };
    // Taken before any frame, so it holds what the constructor alone has spent.
    const auto probing = roundTrips();
    EXPECT_EQ(probing, std::pair(1, 2)) << "The look at the extensions";

    // Each round trip sets the handler twice: its own, and the process's back.
    const struct {
        unsigned long drawable;
        bool raisesXError;
        std::optional<int> age;
        // Running totals, not counts per frame. The first look at 7 raises them from (1, 2) to (2,
        // 4), and two more frames on 7 add nothing. Returning to 9 after 11 costs a round trip
        // again, so the query remembers the latest drawable and not all it has seen.
        std::pair<int, int> roundTrips;
    } frames[] = {{7, false, 2, {2, 4}},
                  {7, false, 2, {2, 4}},
                  {7, false, 2, {2, 4}},
                  {9, false, 2, {3, 6}},
                  {9, false, 2, {3, 6}},
                  {11, true, std::nullopt, {4, 8}},
                  {11, false, std::nullopt, {4, 8}},
                  {9, false, 2, {5, 10}}};
    int frame = 0;
    for (const auto& [drawable, raisesXError, age, trips] : frames) {
        SCOPED_TRACE(testing::Message() << "Frame " << ++frame << ", drawable " << drawable);
        driver.drawable = drawable;
        driver.queryRaisesXError = raisesXError;
        const int queriesBefore = driver.queries;
        EXPECT_EQ(query.backBufferAge(), age);
        EXPECT_EQ(roundTrips(), trips);
        // Zero queries are expected in just one frame, the second on drawable 11, which no longer
        // raises an error but raised one before.
        EXPECT_EQ(driver.queries - queriesBefore, drawable == 11 && !raisesXError ? 0 : 1)
            << "A drawable that raised an error is not asked again";
    }
    EXPECT_EQ(driver.processEndings, 0);
}

TEST_F(FakeDriverTest, ReadsTheWindowBackOnlyWhereAReadWasSeenToReturn) {
    // Gives the extension list to the binding that is current and null to the other.
    const auto on = [](const char* videoDriver, bool isGlx, const char* extensions) {
        return FakeDriver{.isGlxCurrent = isGlx,
                          .glxExtensions = isGlx ? extensions : nullptr,
                          .isEglCurrent = !isGlx,
                          .eglExtensions = isGlx ? nullptr : extensions,
                          .videoDriver = videoDriver};
    };
    // The video driver's name decides, not the binding or the extensions: names outside the tried
    // ones, and a null name, count as no.
    const struct {
        const char* what;
        FakeDriver driver;
        bool mayRead;
    } cases[] = {
        {"GLX on X", on("x11", true, nullptr), true},
        {"GLX on X with ages", on("x11", true, "GLX_EXT_buffer_age"), true},
        {"EGL on X", on("x11", false, nullptr), true},
        {"EGL off screen", on("offscreen", false, nullptr), true},
        // Where a read can spin for ever, as under zink, which tells no age there.
        {"EGL on Wayland", on("wayland", false, nullptr), false},
        {"EGL on Wayland with ages", on("wayland", false, "EGL_EXT_buffer_age"), false},
        {"a window system never tried", on("KMSDRM", false, nullptr), false},
        {"no video driver named", on(nullptr, false, nullptr), false},
    };
    for (auto [what, driver, mayRead] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(queryOver(driver).mayReadWindowBack(), mayRead);
    }
}

TEST(BufferAgeQueryTest, AnXErrorOfTheRealServerMeansThatTheDriverCannotTell) {
    const test::XServer server;
    const DriverWindow window("x11", "opengl");
    if (!window.renderer()) GTEST_SKIP() << "No X server";
    // GLX is told to offer buffer ages, and to draw into a window that no client made, which the
    // server answers with an error. Xlib's own handler would end the process.
    const BufferAgeQuery query(window.renderer(), [](BufferAgeCalls& calls) {
        // Only two calls are replaced, so the error handler and the sync are put to work against
        // the real server.
        calls.glXQueryExtensionsString = [](void*, int) { return "GLX_EXT_buffer_age"; };
        calls.glXGetCurrentDrawable = [] { return 0x7ABCDEFul; };
    });
    // With a context made by EGL, the two replaced GLX calls would prove nothing.
    if (!query.canTell()) GTEST_SKIP() << "The window's context is not made by GLX";
    EXPECT_EQ(query.backBufferAge(), std::nullopt);
    EXPECT_EQ(query.backBufferAge(), std::nullopt) << "Also asked again";
}

}  // namespace
}  // namespace kw
