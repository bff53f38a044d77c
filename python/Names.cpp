// TNamesScope: the calling thread's name tables, with the host's names beside the
// configuration's.
#include "Names.h"

#include "eval/Bindings.h"
#include "language/FuncOper.h"
#include "language/ItpTypes.h"

#include <stdexcept>

namespace zelmora::python {

namespace {

/// Throws std::invalid_argument when \p Upper, a name the bindings took, is declared by the
/// configuration file already, as a function, constant or operator word.
void CheckAgainstConfig(const std::string &Upper) {
  if (IsKnownName(Upper) || IsOperatorWord(Upper))
    throw std::invalid_argument(Upper + " is declared by the configuration file already");
}

} // namespace

TNamesScope::TNamesScope(const std::string &Config, std::string_view NameList)
    : FTables(Config, NameList) {}

TNamesScope::TNamesScope(const std::string &Config, const std::vector<std::string> &Variables,
                         const std::vector<TFunctionName> &Functions)
    : FTables(Config) {
  for (const std::string &Variable : Variables)
    CheckAgainstConfig(Variable);
  for (const TFunctionName &Function : Functions)
    CheckAgainstConfig(Function.Name);
  for (const std::string &Variable : Variables)
    RegisterVariables(Variable);
  for (const TFunctionName &Function : Functions)
    AddName(Function.Name, Function.ArgCount == AnyArgCount ? ArgAnyCount : Function.ArgCount);
}

} // namespace zelmora::python
