// --metrics font: json's tree measured with the paint box's font, as the dialog measures it.
#include "render/Formats.h"

#include "PaintBox.h"
#include "language/ITParser.h"
#include "render/JsonWriter.h"
#include "render/TreeJson.h"

namespace zelmora {

void WriteFontTree(TJsonWriter &Json, const TExprParser &Parser) {
  if (Parser.IsFatal()) {
    Json.Null();
    return;
  }
  const TPaintBoxFormula Formula(Parser);
  WriteBuiltTree(Json, Formula.Root());
}

void WriteFontCompletedTree(TJsonWriter &Json, const TTextCompletion &Completion) {
  const TPaintBoxFormula Formula(Completion);
  WriteBuiltTree(Json, Formula.Root());
}

} // namespace zelmora
