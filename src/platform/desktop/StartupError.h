#pragma once

#include <stdexcept>

namespace kw {

/// The machine cannot run the game. The message is one line, written for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kw
