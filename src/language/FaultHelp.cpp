// The help for status 6 and 14, taken from the faults of the translation.
#include "language/FaultHelp.h"

#include "language/Faults.h"
#include "language/ITParser.h"

namespace zelmora {

TFaultHelp FaultHelpOf(const TExprParser &Parser) {
  if (Parser.Status != stUnknownName && Parser.Status != stWrongArgCount)
    return {};
  return FaultHelpOf(Parser.Status, NameFaultsOf(Parser));
}

} // namespace zelmora
