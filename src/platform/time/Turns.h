#pragma once

#include "platform/base/Facilities.h"
#include "platform/base/Signal.h"

namespace kw {

/// Tells of the turns of the loop, without causing any. A node's placement is plain data, so this
/// is how something that rests can still notice that a node was moved.
class Turns : public virtual Object {
public:
    /// After everything that was due, and before the display is drawn.
    Signal<> ended;
};

inline Turns& turns() {
    return facility<Turns>();
}

}  // namespace kw
