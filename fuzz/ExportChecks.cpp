// Checks of the exporters: the same text from both roots, MathML that an XML reader takes.
#include "ExportChecks.h"

#include "Require.h"

#include "export/Latex.h"
#include "export/MathMl.h"
#include "export/Speech.h"
#include "typeset/GrafRepr.h"

#include <string>
#include <vector>

namespace zelmora {

// The tags nest and close; "&" starts a reference ended by ";"; every byte is printable ASCII.
static void CheckMarkup(std::string_view Xml) {
  // Names of the elements still open, innermost last. They are views into Xml, so the text must
  // outlive them.
  std::vector<std::string_view> Open;
  size_t I = 0;
  while (I < Xml.size()) {
    const char C = Xml[I];
    Require(C >= 0x20 && C < 0x7F, "MathML holds a byte outside printable ASCII");
    if (C == '&') {
      const size_t End = Xml.find(';', I);
      // The length limit stops a bare & from pairing with a semicolon far along in the text. In
      // "&#x2212;" the semicolon is 7 past the &, which passes.
      Require(End != std::string_view::npos && End - I <= 10, "MathML holds a bare &");
      I = End + 1;
      continue;
    }
    if (C != '<') {
      ++I;
      continue;
    }
    const size_t End = Xml.find('>', I);
    Require(End != std::string_view::npos, "a MathML tag is not closed");
    std::string_view Tag = Xml.substr(I + 1, End - I - 1);
    I = End + 1;
    // Declarations and self-closing tags have no end tag, so pushing them would leave Open
    // unbalanced.
    if (Tag.starts_with('?') || Tag.ends_with('/'))
      continue;
    const bool Closing = Tag.starts_with('/');
    Tag = Tag.substr(Closing ? 1 : 0);
    // Drops any attributes, since an end tag repeats the name alone: "mi a" becomes "mi". Without
    // a space, find gives npos and the whole tag stays.
    Tag = Tag.substr(0, Tag.find(' '));
    if (!Closing) {
      Open.push_back(Tag);
      continue;
    }
    Require(!Open.empty() && Open.back() == Tag, "MathML tags do not nest", Tag);
    Open.pop_back();
  }
  Require(Open.empty(), "a MathML element is not closed");
}

// Well-formed UTF-8 without a control character, so that the text stays one line of characters.
static void CheckUtf8Line(std::string_view Text, const char *Export) {
  size_t I = 0;
  while (I < Text.size()) {
    const auto Lead = static_cast<unsigned char>(Text[I]);
    Require(Lead >= 0x20 && Lead != 0x7F, "an export holds a control character", Export);
    // The lead byte alone gives the length: 0xE2 makes 3. Bytes 0x80 to 0xC1 get 2 here, but the
    // next check refuses them.
    const size_t Length = Lead < 0x80 ? 1 : Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : 2;
    Require(Lead < 0x80 || (Lead >= 0xC2 && Lead <= 0xF4), "an export is not UTF-8", Export);
    // Must come before the loop, which reads up to Text[I + Length - 1].
    Require(I + Length <= Text.size(), "an export ends inside a character", Export);
    for (size_t K = 1; K < Length; ++K)
      Require((static_cast<unsigned char>(Text[I + K]) & 0xC0) == 0x80, "an export is not UTF-8",
              Export);
    I += Length;
  }
}

// Form is checked only on the text from Cells, because equality with the text from OnCanvas
// already covers the other root.
void CheckExports(const TElement &Cells, const TElement &OnCanvas, std::string_view Text) {
  const std::string Latex = LatexOf(Cells);
  const std::string MathMl = MathMlOf(Cells, Text);
  Require(Latex == LatexOf(OnCanvas), "the LaTeX of the two roots differs", Latex);
  Require(MathMl == MathMlOf(OnCanvas, Text), "the MathML of the two roots differs", MathMl);
  for (const TLanguage Language : {TLanguage::Russian, TLanguage::English}) {
    const std::string Speech = SpeechOf(Cells, Language);
    Require(Speech == SpeechOf(OnCanvas, Language), "the speech of the two roots differs", Speech);
    // Tested inside the loop, before the early return below, so an empty root must be silent in
    // both languages.
    Require(Cells.Count != 0 || Speech.empty(), "no element, but speech", Speech);
    CheckUtf8Line(Speech, "speech");
  }
  if (Cells.Count == 0) {
    Require(Latex.empty() && MathMl.empty(), "no element, but an export");
    return;
  }
  // Needs no UTF-8 check as well, since CheckMarkup admits only ASCII in the text between tags.
  CheckMarkup(MathMl);
  CheckUtf8Line(Latex, "LaTeX");
}

} // namespace zelmora
