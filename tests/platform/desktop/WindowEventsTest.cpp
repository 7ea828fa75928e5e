#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/Error.h"
#include "platform/base/Format.h"
#include "platform/desktop/WindowEvents.h"
#include "platform/scene/Display.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"
#include "support/platform/EngineTest.h"
#include "support/platform/Pictures.h"
#include "support/platform/SimulatedSwapChain.h"

namespace kw::test {
namespace {

using WindowEventsTest = EngineTest;

/// The running engine's stage on a display over a simulated swap chain, in a window of the
/// offscreen driver. Beside it, in a window of its own, a second display draws the stage whole
/// every time, to compare with.
class ChainedDisplay {
public:
    ChainedDisplay(PixelSize size, int buffers, AgeReport report)
        : window_(openWindow(size)), wholeWindow_(openWindow(size)) {
        auto chain = std::make_unique<SimulatedSwapChain>(buffers, report);
        chain_ = chain.get();
        display_.emplace(window_.get(), std::move(chain), DisplayDef{.isVsynced = false});
        // The offscreen driver's own buffers keep the size that they were made at.
        whole_.emplace(wholeWindow_.get(), std::make_unique<SimulatedSwapChain>(1, AgeReport::None),
                       DisplayDef{.isVsynced = false});
    }

    Display& display() { return *display_; }
    SimulatedSwapChain& chain() { return *chain_; }
    SDL_Renderer* renderer() const { return SDL_GetRenderer(window_.get()); }

    /// Gives both windows another size, and tells neither display.
    void resize(PixelSize size) {
        SDL_SetWindowSize(window_.get(), size.width, size.height);
        SDL_SetWindowSize(wholeWindow_.get(), size.width, size.height);
    }

    /// The stage drawn whole.
    Pixels drawnWhole() {
        whole_->invalidate();
        return whole_->capture();
    }

private:
    struct WindowCloser {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    using WindowHandle = std::unique_ptr<SDL_Window, WindowCloser>;
    /// SDL's video, for as long as the windows are open.
    struct Video {
        Video() {
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            check(!SDL_GetCurrentVideoDriver(), "Only one hidden window can be open at a time");
            if (SDL_VideoInit("offscreen") != 0)
                fail(concat("No offscreen driver: ", SDL_GetError()));
        }
        ~Video() { SDL_VideoQuit(); }
    };

    static WindowHandle openWindow(PixelSize size) {
        WindowHandle window(SDL_CreateWindow("Tovalo", 0, 0, size.width, size.height,
                                             SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        if (!window) fail(concat("Cannot open a window: ", SDL_GetError()));
        return window;
    }

    Video video_;
    WindowHandle window_;
    WindowHandle wholeWindow_;
    SimulatedSwapChain* chain_ = nullptr;
    std::optional<Display> display_;
    std::optional<Display> whole_;
};

SDL_Event windowEvent(SDL_WindowEventID id, PixelSize size = {}) {
    return {.window = {.type = SDL_WINDOWEVENT,
                       .event = static_cast<Uint8>(id),
                       .data1 = size.width,
                       .data2 = size.height}};
}

SDL_Event renderEvent(SDL_EventType type) {
    return {.type = type};
}

TEST_F(WindowEventsTest, AfterEveryChangeOfTheWindowItsBuffersAreCheckedAgain) {
    Group& root = stage().root();
    root.add<Rect>({.x = 240, .y = 160, .width = 600, .height = 600})
        ->setFillGradient({{0.3, 0.5, 0.9}, {0.9, 0.8, 0.7}, GradientDirection::Down});
    const auto counter = root.add<Text>({.text = "Moves: 0", .x = 240, .y = 40});
    const auto puck = root.add<Circle>({.radius = 12, .fill = {0.9, 0.2, 0.1}});
    // Every frame changes little, and looks different from those before it, so that the checks of
    // the back buffer count.
    const auto animate = [&](int step) {
        counter->setText(concat("Moves: ", step));
        puck->setPosition(80 + 23 * step, 180 + 40 * std::sin(step * 0.9));
    };

    enum class Event {
        Exposed,
        SizeChanged,
        ResizedBack,
        TargetsReset,
        DeviceReset,
        TexturesDropped,
        UnannouncedResize,
    };
    constexpr PixelSize kSize = {520, 320};
    constexpr PixelSize kOtherSize = {480, 360};
    // What the window system does to the buffers at each event, and what it tells. Spoiled buffers
    // still tell the ages that they had, as a driver that knows nothing of it would.
    const auto happen = [&](Event event, ChainedDisplay& window, int buffers) {
        Display& display = window.display();
        switch (event) {
            case Event::Exposed:
                window.chain().spoil(window.renderer());
                window.chain().setBufferCount(buffers);
                return tellDisplayOf(windowEvent(SDL_WINDOWEVENT_EXPOSED), display);
            case Event::SizeChanged:
                window.chain().setBufferCount(buffers);
                window.resize(kOtherSize);
                return tellDisplayOf(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, kOtherSize),
                                     display);
            case Event::ResizedBack:
                window.resize(kOtherSize);
                window.resize(kSize);
                window.chain().remake(buffers);
                tellDisplayOf(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, kOtherSize), display);
                return tellDisplayOf(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, kSize), display);
            case Event::TargetsReset:
                window.chain().spoil(window.renderer());
                window.chain().setBufferCount(buffers);
                return tellDisplayOf(renderEvent(SDL_RENDER_TARGETS_RESET), display);
            case Event::DeviceReset:
                window.chain().spoil(window.renderer());
                window.chain().setBufferCount(buffers);
                return tellDisplayOf(renderEvent(SDL_RENDER_DEVICE_RESET), display);
            case Event::TexturesDropped:
                // The display is told straight, without an event.
                window.chain().setBufferCount(buffers);
                return display.resetDevice();
            case Event::UnannouncedResize:
                window.chain().setBufferCount(buffers);
                return window.resize(kOtherSize);
        }
    };

    const std::pair<Event, const char*> events[] = {
        {Event::Exposed, "uncovered"},
        {Event::SizeChanged, "resized"},
        {Event::ResizedBack, "resized to the size it had"},
        {Event::TargetsReset, "losing its render targets"},
        {Event::DeviceReset, "losing its device"},
        {Event::TexturesDropped, "with the textures dropped"},
        {Event::UnannouncedResize, "resized without an event"},
    };
    struct Change {
        int buffers = 1;
        int buffersAfter = 1;
        AgeReport report = AgeReport::None;
        const char* name = "";
    };
    // Before the event, one buffer that tells no age is trusted once it was seen to keep the frame,
    // and a longer chain is brought up to date by its age. The event gives the chain another number
    // of buffers, and nothing seen or told of them before counts: one buffer is drawn into straight
    // again only once it was seen again.
    const Change changes[] = {
        {1, 2, AgeReport::None, "1 buffer, then 2, telling no age"},
        {2, 3, AgeReport::True, "2 buffers, then 3, telling their true age"},
        {2, 1, AgeReport::None, "2 buffers, then 1, telling no age"},
    };
    // Long enough for one buffer to be trusted before the event and again after it, with frames
    // to spare.
    constexpr int kEventStep = 8;
    constexpr int kSteps = kEventStep + 8;
    for (const auto& [event, eventName] : events) {
        for (const Change& change : changes) {
            const std::string row = concat(change.name, ", ", eventName);
            ChainedDisplay window(kSize, change.buffers, change.report);
            for (int step = 0; step < kSteps; ++step) {
                const std::string at = concat(row, ", step ", step);
                animate(step);
                if (step == kEventStep) happen(event, window, change.buffersAfter);
                ASSERT_TRUE(window.display().drawIfChanged()) << at;
                const Pixels whole = window.drawnWhole();
                const Pixels& presented = window.chain().presented();
                ASSERT_EQ(presented.size, whole.size) << at;
                const std::size_t differing = differingPixels(presented, whole);
                EXPECT_EQ(differing, 0) << at;
                // The rest of the row would only repeat it.
                if (differing > 0) break;

                const bool drawsIn = window.display().statistics().drawsIntoWindow;
                if (step == kEventStep - 1) {
                    EXPECT_EQ(drawsIn, change.buffers == 1) << at << ", before the event";
                } else if (step == kEventStep || step == kEventStep + 1) {
                    EXPECT_FALSE(drawsIn) << at << ": the window changed, and was not seen since";
                } else if (step == kSteps - 1) {
                    EXPECT_EQ(drawsIn, change.buffersAfter == 1) << at << ", at the end";
                }
            }
        }
    }
}

}  // namespace
}  // namespace kw::test
