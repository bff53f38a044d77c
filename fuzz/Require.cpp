// Require: the fuzz targets' invariant check.
#include "Require.h"

#include <string>

namespace zelmora {

void Require(bool Holds, std::string_view What, std::string_view Detail) {
  if (Holds)
    return;
  std::string Message = "invariant broken: ";
  Message += What;
  if (!Detail.empty()) {
    Message += ": ";
    Message += Detail;
  }
  throw TBrokenInvariant(Message);
}

} // namespace zelmora
