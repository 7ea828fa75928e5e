#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Touch.h"

/// Puts events into the desktop host's queue, as the window system would.
namespace kw::test::desktop {

enum class WindowChange { Minimised, Restored, FocusLost };

/// The left button goes down, the mouse moves, or the button goes up, at a pixel of the window.
void mouse(TouchPhase phase, int x, int y);
/// `point` is in shares of the window's width and height.
void finger(TouchPhase phase, int id, Vec2 point);
/// Down and up. The name is the keyboard's, such as "Escape".
void key(const char* name);
void change(WindowChange change);

}  // namespace kw::test::desktop
