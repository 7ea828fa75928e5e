#pragma once

namespace kw {

/// Defines the rule engine, the dialogues and the rating status.
void defineInteractionModules();

}  // namespace kw
