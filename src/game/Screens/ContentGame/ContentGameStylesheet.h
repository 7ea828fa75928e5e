#pragma once

#include <string_view>

#include "kwlibrary/ui/Styles.h"

namespace kw::game::ContentGameStylesheet {

/// The goal's number.
TextStyle BestCounter();

/// A frame of the play atlas, which stays open from its first use so that no later level waits for
/// it. Throws when there is no such frame.
Ref<Node> newImage(std::string_view frame);

/// The room: a narrow strip to be stretched over the screen.
ImageSpec Background();

}  // namespace kw::game::ContentGameStylesheet
