#pragma once

#include "platform/scene/Group.h"

namespace kw {

/// A ring of dots about its origin that swell and fade in turn, for as long as it lives.
class Spinner : public Group {
public:
    Spinner();

private:
    void showPhase();
};

}  // namespace kw
