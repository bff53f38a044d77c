// The translator's worked examples, checked on the translator and on the renderer's output.
#ifndef ZELMORA_TESTS_LANGUAGE_WORKEDEXAMPLES_H
#define ZELMORA_TESTS_LANGUAGE_WORKEDEXAMPLES_H

namespace zelmora {

/// A formula with the postfix it translates to (before the end item; a name with its Arg in
/// brackets, a call end as END[Arg], a sign with a trailing u), its status and error position.
/// X is a variable and SHL an operator word.
struct TWorkedExample {
  const char *Text;
  const char *Postfix;
  int Status;
  int ErrorPos;
};

inline constexpr TWorkedExample WorkedExamples[] = {
    {"SIN(X)+1", "SIN[1] X[0] END[0] END[1] 1 +", 0, 0},
    {"-X*2", "X[0] END[0] -u 2 *", 0, 0},
    {"X*-2", "X[0] END[0] 2 -u *", 0, 0},
    {"2- -3", "2 3 -u -", 0, 0},
    {"-(X+1)", "X[0] END[0] 1 + -u", 0, 0},
    {"ABS(-X)", "ABS[1] X[0] END[0] -u END[1]", 0, 0},
    {"SQRT(SQR(X)+1)/2", "SQRT[1] SQR[1] X[0] END[0] END[1] 1 + END[1] 2 /", 0, 0},
    {"X SHL 2 + 1", "X[0] END[0] 2 SHL 1 +", 0, 0},
    {"SIN(X,X)", "SIN[2] X[0] END[0] X[0] END[0] END[2]", 14, 8},
    {"X(1)", "X[1] 1 END[1]", 14, 4},
    {"SIN", "SIN[0] END[0]", 14, 0},
};

} // namespace zelmora

#endif
