#pragma once

#include <set>

namespace kw {

// Every descriptor that the game opens is closed on exec, so that a program it starts, such as the
// browser, is given none of its files, sockets or locks. Some libraries open their own without the
// flag and offer no way to ask for it; these see to them.

/// The descriptors that this process has open.
std::set<int> openDescriptors();

/// Closes on exec each descriptor that is open now and was not among `before`. Another thread's
/// new descriptors get the flag too, which does them no harm.
void closeOnExecSince(const std::set<int>& before);

/// Calls `open`, which makes descriptors of a library's own, and has them closed on exec.
template <class Open>
auto closingOnExec(Open open) {
    const std::set<int> before = openDescriptors();
    auto opened = open();
    closeOnExecSince(before);
    return opened;
}

}  // namespace kw
