// The test formula's laid-out tree, which the exporter and importer benchmarks read.
#ifndef ZELMORA_BENCH_TESTFORMULATREE_H
#define ZELMORA_BENCH_TESTFORMULATREE_H

#include "Formulas.h"

#include "language/ITParser.h"
#include "typeset/FormulaLayout.h"

namespace zelmora::bench {

/// The test formula's tree, laid out with the character-cell defaults: the exporters read no
/// geometry, so any canvas gives the same walk.
class TTestFormulaTree {
public:
  TTestFormulaTree() {
    TExprParser Parser;
    TranslateFormula(Parser, TestFormula);
    FLayout.Build(Parser);
    FLayout.PlaceAtMargin();
    Parser.Done();
  }
  [[nodiscard]] const TElement &Root() const { return FLayout.Root(); }

private:
  TFormulaLayout FLayout{nullptr};
};

} // namespace zelmora::bench

#endif
