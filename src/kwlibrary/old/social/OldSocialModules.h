#pragma once

namespace kw::old {

/// Defines the two earlier social-network clients, the earlier micro-blog front end and its client.
void defineOldSocialModules();

}  // namespace kw::old
