#pragma once

#include "platform/base/Current.h"

namespace kw {

enum class AudioOutput { None, Device, Loopback };

class Audio : public Current<Audio> {
public:
    explicit Audio(AudioOutput) {}
};

}  // namespace kw
