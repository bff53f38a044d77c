// The generated formulas of the benchmarks: what a user types, with a character dropped now
// and then. The same seed always gives the same formulas.
#ifndef ZELMORA_BENCH_FORMULAGENERATOR_H
#define ZELMORA_BENCH_FORMULAGENERATOR_H

#include <random>
#include <string>
#include <string_view>

namespace zelmora::bench {

/// The seed of the renderer's batch file and of the typing corpus.
inline constexpr unsigned FormulaSeed = 20261222;

/// Numbers, the variable X, PI, the built-in functions, the four operators, signs and
/// parentheses, at depths that keep most formulas under the translator's token limit; one in
/// twenty has a character dropped, so errors are timed too.
class TFormulaGenerator {
public:
  explicit TFormulaGenerator(unsigned Seed) : FRandom(Seed) {}

  std::string Next() {
    std::string Text = Expression(3);
    if (Pick(20) == 0 && Text.size() > 1)
      Text.erase(Pick(static_cast<unsigned>(Text.size())), 1);
    return Text;
  }

private:
  std::mt19937 FRandom;

  unsigned Pick(unsigned Bound) {
    return std::uniform_int_distribution<unsigned>(0, Bound - 1)(FRandom);
  }

  static std::string Wrapped(std::string_view Name, const std::string &Inner) {
    std::string Text(Name);
    Text += '(';
    Text += Inner;
    Text += ')';
    return Text;
  }

  std::string Operand(int Depth) {
    static constexpr std::string_view Functions[] = {"sin", "cos", "sqrt",   "sqr", "abs",
                                                     "exp", "ln",  "arctan", "int", "frac"};
    switch (Depth > 0 ? Pick(6) : Pick(3)) {
    case 0:
      return std::to_string(Pick(1000));
    case 1:
      return Pick(8) == 0 ? "pi" : "x";
    case 2:
      return std::to_string(Pick(100)) + "." + std::to_string(Pick(100));
    case 3:
      return Wrapped(Functions[Pick(std::size(Functions))], Expression(Depth - 1));
    case 4:
      return Wrapped("", Expression(Depth - 1));
    default:
      return Operand(Depth - 1).insert(0, 1, '-');
    }
  }

  std::string Expression(int Depth) {
    static constexpr char Operators[] = {'+', '-', '*', '/'};
    std::string Text = Operand(Depth);
    for (unsigned Terms = Pick(3); Terms > 0; --Terms) {
      Text += Operators[Pick(4)];
      Text += Operand(Depth);
    }
    return Text;
  }
};

} // namespace zelmora::bench

#endif
