// The json format's tree: the laid-out element tree of a translated formula.
#ifndef ZELMORA_RENDER_TREEJSON_H
#define ZELMORA_RENDER_TREEJSON_H

#include <string>

namespace zelmora {

class TElement;
class TExprParser;
class TJsonWriter;
struct TTextCompletion;

/// Appends one element and its subtree as a JSON object: type (the class name), kind, text, x,
/// y, width, height, lineTop, bracketed, priority, savedPriority, span ([first, last] in the
/// normalised text, [0, 0] for none) and children, in this order; a placeholder then has
/// placeholder (true).
void AppendElement(std::string &Out, const TElement &E);

/// What the builder left under \p Root: the formula's element; null when it left none (a fatal
/// status or an empty formula). Should a builder ever leave several elements, which the
/// translator's output never makes, the root is written with all of them.
void WriteBuiltTree(TJsonWriter &Json, const TElement &Root);

/// The tree the builder makes of the parser's postfix under a plain TElement root, with the
/// character-cell defaults and before any move, as WriteBuiltTree writes it.
void WriteTree(TJsonWriter &Json, const TExprParser &Parser);

/// The tree of a text completed for drawing, built as WriteTree builds.
void WriteCompletedTree(TJsonWriter &Json, const TTextCompletion &Completion);

} // namespace zelmora

#endif
