// TranslationOf: the translator object's result copied out of its fixed arrays.
#include "language/Translation.h"

#include "language/ITParser.h"

namespace zelmora {

TTranslation TranslationOf(std::string_view Text) {
  TExprParser Parser;
  TranslateFormula(Parser, Text);
  TTranslation Result = TranslationOf(Parser);
  Parser.Done();
  return Result;
}

TTranslation TranslationOf(const TExprParser &Parser) {
  TTranslation Result{Parser.Status, Parser.ErrorPos, {}};
  // After a fatal status Postfix may be only partly written, so the result carries the status and
  // position with an empty list.
  if (!Parser.IsFatal()) {
    Result.Postfix.reserve(MaxItems);
    for (int32_t I = 1; I <= MaxItems; ++I) {
      Result.Postfix.push_back(Parser.Postfix[I]);
      // The end item is copied too, so it closes the list for a reader.
      if (Parser.Postfix[I].Kind == tkEnd)
        break;
    }
  }
  return Result;
}

} // namespace zelmora
