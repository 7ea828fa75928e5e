/*
 * Sums signed trapezoids edge by edge: a unit square gives -2 or 2 by its winding, so 1.
 */
#include "platform/physics/BodyDef.h"

#include <cmath>

namespace kw {

double polygonArea(const std::vector<Vec2>& outline) {
    if (outline.empty()) return 0;
    double sum = 0;
    Vec2 previous = outline.back();
    for (const Vec2 corner : outline) {
        sum += (previous.x + corner.x) * (previous.y - corner.y);
        previous = corner;
    }
    return std::abs(sum) / 2;
}

}  // namespace kw
