#pragma once

namespace kw {

/// Defines the social-network client, its state service, the install report and tweet sharing.
void defineSocialModules();

}  // namespace kw
