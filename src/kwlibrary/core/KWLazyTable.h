#pragma once

#include <functional>

#include "platform/base/Value.h"

/// Tables whose values are computed when they are first read.
namespace kw::KWLazyTable {

/// An empty lazy table. Its length is its highest position in use, across any gap.
Value newLazyTable();

/// Stored in a lazy table, this stands for what `valueEvaluator` will answer, which may be another
/// thunk. If the evaluator throws, the thunk stays pending.
Value thunk(std::function<Value()> valueEvaluator);

}  // namespace kw::KWLazyTable
