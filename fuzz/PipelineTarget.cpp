// The pipeline fuzz target: any bytes as the formula, translated and typeset; and the same
// bytes as a pasted UTF-8 formula, converted first.
#include "FuzzTargets.h"

#include "FormulaCheck.h"
#include "FuzzNames.h"
#include "Require.h"

#include "language/NameTablesScope.h"
#include "language/UnicodeFormula.h"

#include <string>
#include <string_view>

namespace zelmora {

void FuzzPipeline(std::span<const uint8_t> Data) {
  const TNameTablesScope Tables;
  AddFuzzNames();
  // The canvas root styles texts by kind only with highlighting on: both ways are taken.
  bool &Highlight = NamesInForce().SyntaxHighlight;
  const bool Saved = Highlight;
  Highlight = Data.size() % 2 == 0;
  const std::string_view Text(reinterpret_cast<const char *>(Data.data()), Data.size());
  CheckFormula(Text);
  // A conversion leaves no bar and none of its own markers, and what it gives translates as
  // any formula does.
  const TUnicodeFormula Converted = ConvertUnicodeFormula(Text);
  Require(!Converted.Refused() || Converted.Text.empty(), "a refused text has a formula");
  for (const char C : Converted.Text)
    Require(static_cast<unsigned char>(C) >= 0x20 && C != 0x7F, "a control character is left",
            Converted.Text);
  Require(Converted.Text.find('|') == std::string::npos, "a bar is left", Converted.Text);
  CheckFormula(Converted.Text);
  Highlight = Saved;
}

} // namespace zelmora
