// The reasons of refusals, in one table indexed by the refusal.
#include "import/Import.h"

#include <array>

namespace zelmora {

namespace {

// Turns a refused import into a short message, looked up by the refusal's number. The entries must
// therefore keep the order of the refusal values; a missing one would still compile and leave the
// last reason empty.
constexpr std::array<std::string_view, irNotMathMl + 1> Reasons = {
    "",
    "nothing to import",
    "too long for a formula",
    "nested too deeply",
    "not a whole formula",
    "a power other than 2",
    "a root other than the square root",
    "an integral",
    "a sum",
    "a product sign",
    "a limit",
    "a matrix",
    "a relation",
    "a subscript",
    "a list outside a function's arguments",
    "a number a formula cannot write",
    "not known in a formula",
    "not well-formed XML",
    "a document type declaration",
    "no <math> element",
};

} // namespace

std::string ImportMessage(const TImported &Imported) {
  if (Imported.Refusal >= Reasons.size())
    return {};
  std::string Message(Reasons[Imported.Refusal]);
  // A comma outside a call gives "a list outside a function's arguments (,)"; without a detail the
  // reason stands alone.
  if (!Imported.What.empty() && Imported.Refusal != irNone) {
    Message += " (";
    Message += Imported.What;
    Message += ')';
  }
  return Message;
}

} // namespace zelmora
