/*
 * Loads a library with dlopen and finds its functions by name, passing both results through one
 * check that throws on null with dlerror's text.
 */
#include "platform/system/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

#include "platform/base/Error.h"
#include "platform/base/Format.h"

namespace kw {

// feature_ is declared before handle_ and so is set first, as the message needs it when dlopen
// fails.
SharedLibrary::SharedLibrary(const char* file, std::string feature)
    : feature_(std::move(feature)), handle_(checked(dlopen(file, RTLD_LAZY))) {}

void* SharedLibrary::address(const char* name) const {
    return checked(dlsym(handle_, name));
}

void* SharedLibrary::checked(void* result) const {
    if (!result) fail(concat(feature_, " is not available: ", dlerror()));
    return result;
}

}  // namespace kw
