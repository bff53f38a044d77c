// TBindings: what a host binds for its formulas: variables to value slots, functions and
// operator words to its own calls.
//
// The evaluator knows the built-in functions and PI itself; everything else a formula names
// must be bound here before it compiles.
#ifndef ZELMORA_EVAL_BINDINGS_H
#define ZELMORA_EVAL_BINDINGS_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

/// A host function or operator word. \p Args[0 .. Count - 1] are its arguments in the order
/// written (for an operator word, the left operand first). It may return any double, ±inf and
/// NaN included. An exception it throws passes out of Evaluate and EvaluateMany, which hold
/// nothing to release.
using THostFunction = double (*)(const double *Args, int32_t Count, void *Context);

/// The argument count of a host function that takes any number of arguments.
inline constexpr int32_t AnyArgCount = -1;

/// One bound function or operator word.
struct THostBinding {
  std::string Name;             ///< Upper case, as the translator writes names.
  int32_t ArgCount = 0;         ///< 0 to 255, or AnyArgCount; 2 for an operator word.
  THostFunction Call = nullptr; ///< Never nil in a table.
  void *Context = nullptr;      ///< Handed to every call, not owned.
};

/// A host's variables, functions and operator words. Names are matched without regard to the
/// case of a to z, as the translator upper-cases them.
class TBindings {
public:
  /// Binds the variable \p Name to the next value slot and returns its slot; a name already
  /// bound keeps its slot. -1 for an empty name.
  int32_t AddVariable(std::string_view Name);
  /// Binds each name of \p NameList, separated by TAB, blank, ',' or ';' as the dialog's
  /// names are, in order.
  void AddVariables(std::string_view NameList);
  /// Binds \p Name as a function of \p ArgCount arguments (0 to 255, or AnyArgCount). False,
  /// and nothing bound, for an empty name, a nil call, a count out of range or a function
  /// name already bound (the first binding stays).
  bool AddFunction(std::string_view Name, int32_t ArgCount, THostFunction Call,
                   void *Context = nullptr);
  /// Binds the operator word \p Word to \p Call with the left and right operands as its two
  /// arguments; false on the same terms as AddFunction.
  bool AddOperator(std::string_view Word, THostFunction Call, void *Context = nullptr);

  /// The slot of the variable \p Name; -1 when it is not bound.
  [[nodiscard]] int32_t VariableSlot(std::string_view Name) const;
  /// The function bound as \p Name; nil when there is none.
  [[nodiscard]] const THostBinding *FindFunction(std::string_view Name) const;
  /// The operator word bound as \p Word; nil when there is none.
  [[nodiscard]] const THostBinding *FindOperator(std::string_view Word) const;
  /// The bound variables' names, in slot order.
  [[nodiscard]] const std::vector<std::string> &Variables() const { return FVariables; }

private:
  std::vector<std::string> FVariables;
  std::vector<THostBinding> FFunctions;
  std::vector<THostBinding> FOperators;
};

} // namespace zelmora

#endif
