#pragma once

#include <string_view>

#include "platform/base/Console.h"

namespace kw {

/// Throws the library's usual wording of a programming error:
/// "ERROR : module : function - message".
[[noreturn]] inline void failIn(std::string_view module, std::string_view function,
                                std::string_view message) {
    fail(concat("ERROR : ", module, " : ", function, " - ", message));
}

inline void checkIn(bool condition, std::string_view module, std::string_view function,
                    std::string_view message) {
    if (!condition) failIn(module, function, message);
}

/// Prints "WARNING : module : function - message".
inline void warnIn(std::string_view module, std::string_view function, std::string_view message) {
    print("WARNING : ", module, " : ", function, " - ", message);
}

}  // namespace kw
