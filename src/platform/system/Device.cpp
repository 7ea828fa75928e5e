/*
 * Adds up the bytes that glibc's malloc has in use, in its heap and in separately mapped blocks.
 */
#include "platform/system/Device.h"

#include <malloc.h>

namespace kw {

double Device::memoryInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

}  // namespace kw
