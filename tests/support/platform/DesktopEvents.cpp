/*
 * Fills in SDL events by hand and appends them to SDL's queue. The functions return without
 * waiting for a reaction, so a test has to let the host read the queue before it checks the
 * outcome.
 */
#include "support/platform/DesktopEvents.h"

#include <SDL.h>

namespace kw::test::desktop {

namespace {

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

}  // namespace

// A phase other than Moved and Began counts as a release, Cancelled included.
void mouse(TouchPhase phase, int x, int y) {
    if (phase == TouchPhase::Moved)
        return push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
    const Uint32 type = phase == TouchPhase::Began ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
}

void finger(TouchPhase phase, int id, Vec2 point) {
    // Indexed by the phase's number, so the order must match Began, Moved, Ended, and the phase
    // must be one of these.
    constexpr Uint32 kTypes[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    push({.tfinger = {.type = kTypes[static_cast<int>(phase)],
                      .touchId = 1,
                      .fingerId = id,
                      .x = static_cast<float>(point.x),
                      .y = static_cast<float>(point.y)}});
}

// SDL gives SDLK_UNKNOWN for a name it does not know, and the events are pushed all the same.
void key(const char* name) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        push({.key = {.type = type, .keysym = {.sym = SDL_GetKeyFromName(name)}}});
    }
}

void change(WindowChange change) {
    // Must keep the order of WindowChange, whose value is the index.
    constexpr Uint8 kEvents[] = {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                                 SDL_WINDOWEVENT_FOCUS_LOST};
    push({.window = {.type = SDL_WINDOWEVENT, .event = kEvents[static_cast<int>(change)]}});
}

}  // namespace kw::test::desktop
