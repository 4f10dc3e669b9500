#pragma once

namespace wheelbase {

// The outcome of the range tests: outside the model below or above, or one of its three cases.
enum class FormulaCase { BelowRange, Case1, Case2, Case3, AboveRange };

}  // namespace wheelbase
