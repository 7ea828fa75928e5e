#pragma once

#include <string>

namespace kw {

/// A system library that is loaded when it is needed instead of being linked, so that it costs the
/// runs that never use it nothing. It is never unloaded: threads of its own may still be running.
class SharedLibrary {
public:
    /// Throws an `Error`, which says that `feature` is not available, when `file` is not installed.
    SharedLibrary(const char* file, std::string feature);

    /// Points `function` at the function of that name, in the library or in one that it depends on.
    /// Throws when there is none.
    template <class Function>
    void find(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name) const;
    void* checked(void* result) const;

    std::string feature_;
    void* handle_;
};

}  // namespace kw
