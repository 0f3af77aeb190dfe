#pragma once
// Sizes that come from templates and data, capped at what a label or form
// can show, so that a damaged or hostile template gives a note instead of
// exhausting memory or the stack.

namespace tlp::report {

// Depth of an expression tree: nested parentheses, calls and operator
// chains ("1+1+...+1" is a tree as deep as it is long). The template reader
// allows the same depth of elements.
inline constexpr int kMaxExpressionDepth = 256;
// Characters of a text an expression makes (concatenation, string
// functions, formats); longer results are cut.
inline constexpr int kMaxTextLength = 100000;
// Widths and precisions of formats ("%10.2f", "#n%8.2n") and repeat counts.
inline constexpr int kMaxFormatWidth = 1000;

} // namespace tlp::report
