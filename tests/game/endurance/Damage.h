#pragma once

#include <string>
#include <vector>

#include "platform/base/Random.h"

namespace kw::test {

/// What may be found in place of `text`: it emptied, cut short, of another type and nested very
/// deep; then `mutations` copies with random bytes changed or, if it is JSON, with values replaced.
std::vector<std::string> damagedCopies(const std::string& text, int mutations, Random& random);

}  // namespace kw::test
