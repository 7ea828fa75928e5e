#pragma once

/// The store's rate popup. In a debug build it counts as shown even where there is none.
namespace kw::KWRate {

bool canRate();
/// Tells whether the popup appeared or, failing that in an Amazon build, the store's web page.
bool rate();

}  // namespace kw::KWRate
