// TNamesScope: the process-wide tables behind one lock, and the names a host binds held to the
// tokenizer's own rule for a name.
#include "Names.h"

#include "eval/Bindings.h"
#include "language/FuncOper.h"
#include "language/ITParser.h"

#include <stdexcept>

namespace zelmora::python {

namespace {

/// \p Name in upper case when the tokenizer reads it as exactly one name; empty otherwise.
std::string FormulaName(std::string_view Name) {
  TExprParser Parser;
  Parser.Scan(Name);
  const bool OneName = !Parser.IsFatal() && Parser.TokenCount == 2 &&
                       Parser.Tokens[1].Kind == tkName && Parser.Tokens[2].Kind == tkEnd &&
                       Parser.Tokens[1].Text.View().size() == Name.size();
  std::string Upper = OneName ? std::string(Parser.Tokens[1].Text.View()) : std::string();
  Parser.Done();
  return Upper;
}

/// The name to bind for \p Name, after the tables hold the built-ins, the configuration and
/// the names in \p Taken; throws std::invalid_argument when it cannot be bound.
std::string Checked(const std::string &Name, std::vector<std::string> &Taken) {
  const std::string Upper = FormulaName(Name);
  if (Upper.empty())
    throw std::invalid_argument("'" + Name +
                                "' cannot be bound: a name is a letter or '_', then letters, "
                                "digits and '_', at most 10 characters");
  if (IsKnownName(Upper) || IsOperatorWord(Upper))
    throw std::invalid_argument("'" + Name + "' cannot be bound: the formula language has it");
  for (const std::string &Other : Taken)
    if (Other == Upper)
      throw std::invalid_argument("'" + Name + "' is bound twice");
  Taken.push_back(Upper);
  return Upper;
}

} // namespace

std::unique_lock<std::recursive_mutex> NameTablesTurn() {
  static std::recursive_mutex Lock;
  return std::unique_lock(Lock);
}

TNamesScope::TNamesScope(const std::string &Config, std::string_view NameList)
    : FLock(NameTablesTurn()), FTables(Config, NameList) {}

TNamesScope::TNamesScope(const std::string &Config, const std::vector<std::string> &Variables,
                         const std::vector<TFunctionName> &Functions)
    : FLock(NameTablesTurn()), FTables(Config) {
  std::vector<std::string> Taken;
  for (const std::string &Variable : Variables)
    Checked(Variable, Taken);
  for (const TFunctionName &Function : Functions)
    Checked(Function.Name, Taken);
  for (size_t I = 0; I < Taken.size(); ++I)
    if (I < Variables.size())
      RegisterVariables(Taken[I]);
    else
      AddName(Taken[I], Functions[I - Variables.size()].ArgCount == AnyArgCount
                            ? ArgAnyCount
                            : Functions[I - Variables.size()].ArgCount);
}

} // namespace zelmora::python
