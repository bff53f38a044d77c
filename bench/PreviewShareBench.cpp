// zelmora-bench-preview: how often the drawing keeps up with the typing. Every formula of the
// typing corpus (the benchmarks' own formulas and 1,000 generated ones) is typed key by key;
// after each key the typed text is shown when its translation draws (status 0, 6 or 14), or,
// with the completion, when it completes for drawing. Prints one JSON object: the keystrokes,
// those shown without and with the completion, the two shares, the statuses of the keys still
// not shown, and the microseconds the translation and the completion of an unfinished key take.
#include "FormulaGenerator.h"
#include "Formulas.h"
#include "Timing.h"

#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "language/TextCompletion.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace zelmora;
using namespace zelmora::bench;

namespace {

std::vector<std::string> TypingCorpus() {
  std::vector<std::string> Corpus = {TestFormula,     EditedTestFormula, LongSumFormula(),
                                     EvalLongFormula, TypedFormula,      LongTypedFormula};
  TFormulaGenerator Generator(FormulaSeed);
  for (int I = 0; I < 1000; ++I)
    Corpus.push_back(Generator.Next());
  return Corpus;
}

} // namespace

int main() {
  const TNameTablesScope Tables("", "X");
  size_t Keystrokes = 0;
  size_t ShownBefore = 0;
  size_t ShownAfter = 0;
  std::map<int32_t, size_t> NotShown; // by status
  std::vector<std::string> Unfinished;
  for (const std::string &Formula : TypingCorpus())
    for (size_t Length = 1; Length <= Formula.size(); ++Length) {
      const std::string Typed = Formula.substr(0, Length);
      TExprParser Parser;
      TranslateFormula(Parser, Typed);
      ++Keystrokes;
      if (!Parser.IsFatal()) {
        ++ShownBefore;
        ++ShownAfter;
      } else if (CompleteText(Typed, Parser)) {
        ++ShownAfter;
        Unfinished.push_back(Typed);
      } else {
        ++NotShown[Parser.Status];
      }
    }
  // What the dialog adds to such a key: the completion, whose translation it builds from.
  size_t Next = 0;
  const double CompletionMicros = MicrosPerCall(static_cast<int>(Unfinished.size()), [&] {
    const std::string &Typed = Unfinished[Next++];
    TExprParser Parser;
    TranslateFormula(Parser, Typed);
    [[maybe_unused]] const std::optional<TTextCompletion> Completion = CompleteText(Typed, Parser);
  });
  std::string Statuses;
  for (const auto &[Status, Count] : NotShown)
    Statuses += (Statuses.empty() ? "" : ", ") + std::string("\"") + std::to_string(Status) +
                "\": " + std::to_string(Count);
  std::printf("{\"keystrokes\": %zu, \"shown_before\": %zu, \"shown_after\": %zu, "
              "\"before_share\": %.4f, \"after_share\": %.4f, \"not_shown_by_status\": {%s}, "
              "\"completion_us\": %.2f}\n",
              Keystrokes, ShownBefore, ShownAfter,
              static_cast<double>(ShownBefore) / static_cast<double>(Keystrokes),
              static_cast<double>(ShownAfter) / static_cast<double>(Keystrokes), Statuses.c_str(),
              CompletionMicros);
  return 0;
}
