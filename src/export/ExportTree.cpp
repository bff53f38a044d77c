// The exporters' shared reading of the element tree.
#include "ExportTree.h"

namespace zelmora {

std::string_view OperatorOfSign(const TElement &Sign) {
  std::string_view S = Sign.Text;
  while (!S.empty() && S.front() == ' ')
    S.remove_prefix(1);
  while (!S.empty() && S.back() == ' ')
    S.remove_suffix(1);
  return S;
}

} // namespace zelmora
