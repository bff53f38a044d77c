// Why a formula exports nothing.
#include "export/NothingToExport.h"

#include "language/ITParser.h"
#include "typeset/GrafRepr.h"

namespace zelmora {

std::string_view NothingToExport(int32_t Status, const TElement &Root) {
  if (IsFatalStatus(Status))
    return StatusMessageOf(Status);
  if (Root.Count == 0)
    return EmptyFormulaMessage;
  return {};
}

} // namespace zelmora
