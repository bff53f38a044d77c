// TBindings: what a host binds for its formulas: variables to value slots, functions and
// operator words to its own calls.
//
// The evaluator knows the built-in functions and PI itself; everything else a formula names
// must be bound here before it compiles.
#ifndef ZELMORA_EVAL_BINDINGS_H
#define ZELMORA_EVAL_BINDINGS_H

#include <cstdint>
#include <map>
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

/// Why a binding was refused.
enum TBindCode : int32_t {
  bcOk = 0,          ///< Bound.
  bcBadArgument = 1, ///< '' as a function's name, a nil call, 256 arguments, MAX bound twice.
  bcBuiltIn = 2,     ///< 'SIN', 'PI': a formula's built-in name always means the built-in.
  bcNotAName = 3,    ///< 'A B', '2X', 'ELEVENCHARS': no formula has it as one name.
};

/// What a binding did: bound, or refused with a code and a message that names the name.
struct TBindResult {
  int32_t Code = bcOk;
  std::string Message; ///< "" when bound; 'SIN is a built-in name: ...'.
  [[nodiscard]] bool Ok() const { return Code == bcOk; }
  explicit operator bool() const { return Ok(); }
};

/// A host's variables, functions and operator words. Names are matched without regard to the
/// case of a to z, as the translator upper-cases them.
///
/// A name is refused when no formula could ever reach the binding: one that is not a single
/// name of a formula (a letter or '_', then letters, digits and '_', at most 10 in all), and a
/// built-in name as a function or variable, since the built-in always wins. One object is
/// used by one thread at a time; the const members may run on several at once.
class TBindings {
public:
  /// Binds the variable \p Name to the next value slot and returns its slot; a name already
  /// bound keeps its slot. -1, and nothing bound, for an empty name and for one that
  /// CheckVariable refuses. O(log n) in the variables bound.
  int32_t AddVariable(std::string_view Name);
  /// Binds each name of \p NameList, separated by TAB, blank, ',' or ';' as the dialog's
  /// names are, in order; empty pieces bind nothing. When CheckVariable refuses one of them,
  /// none is bound and the result says which and why. O(n log n) in the names.
  TBindResult AddVariables(std::string_view NameList);
  /// Binds \p Name as a function of \p ArgCount arguments (0 to 255, or AnyArgCount). Refused,
  /// and nothing bound, for an empty name, a nil call, a count out of range, a name that is
  /// built in or no name, and a function name already bound (the first binding stays).
  TBindResult AddFunction(std::string_view Name, int32_t ArgCount, THostFunction Call,
                          void *Context = nullptr);
  /// Binds the operator word \p Word to \p Call with the left and right operands as its two
  /// arguments; refused on the same terms as AddFunction, a built-in name apart (a
  /// configuration file may make any name an operator word).
  TBindResult AddOperator(std::string_view Word, THostFunction Call, void *Context = nullptr);

  /// Whether \p Name can be bound as a variable: bcNotAName, bcBuiltIn or bcOk.
  [[nodiscard]] static TBindResult CheckVariable(std::string_view Name);

  /// The slot of the variable \p Name; -1 when it is not bound. O(log n).
  [[nodiscard]] int32_t VariableSlot(std::string_view Name) const;
  /// The function bound as \p Name; nil when there is none.
  [[nodiscard]] const THostBinding *FindFunction(std::string_view Name) const;
  /// The operator word bound as \p Word; nil when there is none.
  [[nodiscard]] const THostBinding *FindOperator(std::string_view Word) const;
  /// The bound variables' names, in slot order.
  [[nodiscard]] const std::vector<std::string> &Variables() const { return FVariables; }

private:
  /// Binds the checked, upper-case name \p Upper to the next slot unless it has one.
  int32_t BindVariable(std::string Upper);

  std::vector<std::string> FVariables;
  std::map<uint64_t, int32_t> FSlots; ///< FVariables' slots by their names' keys.
  std::vector<THostBinding> FFunctions;
  std::vector<THostBinding> FOperators;
};

} // namespace zelmora

#endif
