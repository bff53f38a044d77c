// TRecordingCanvas: the call log and the fixed metrics.
#include "platform/RecordingCanvas.h"

#include <cstdio>
#include <initializer_list>

namespace zelmora {

// Turns drawing calls, setters and text measurements into lines of text for a log, and passes each
// on to a target canvas if there is one. Without a target, measurements follow from fixed sizes
// and the state getters answer from the base class, so the log can be had with no real canvas. The
// getters leave no line. The helpers here format the quoted text, colours, styles and numbers that
// make up a line.
std::string QuoteLogText(std::string_view Text) {
  std::string Quoted = "\"";
  for (char C : Text) {
    // A plain char may be signed; as an unsigned byte, 0xE9 is 233, fails the upper bound and
    // prints as two hex digits instead of a sign-extended number.
    const auto Byte = static_cast<unsigned char>(C);
    if (C == '"' || C == '\\') {
      Quoted += '\\';
      Quoted += C;
    } else if (Byte < 32 || Byte > 126) {
      // Holds the backslash, the x, two digits and the terminating zero; a line feed becomes \x0A,
      // so a text never breaks its log line.
      char Hex[5];
      std::snprintf(Hex, sizeof Hex, "\\x%02X", Byte);
      Quoted += Hex;
    } else {
      Quoted += C;
    }
  }
  Quoted += '"';
  return Quoted;
}

static std::string ColorText(TColor Color) {
  char Text[9];
  // The mask keeps the number to six digits, which with 0x and the terminating zero fill the nine
  // chars; a set top byte is not logged.
  std::snprintf(Text, sizeof Text, "0x%06X", static_cast<unsigned>(Color & 0xFFFFFF));
  return Text;
}

static std::string StyleText(TFontStyles Style) {
  static constexpr struct {
    TFontStyles Flag;
    const char *Name;
  } Names[] = {{fsBold, "bold"},
               {fsItalic, "italic"},
               {fsUnderline, "underline"},
               {fsStrikeOut, "strikeout"}};
  std::string Text;
  // Names come out in the table's order, so bold with italic reads "bold italic" however the flags
  // were combined.
  for (const auto &N : Names)
    if (Style & N.Flag) {
      Text += Text.empty() ? "" : " ";
      Text += N.Name;
    }
  return Text.empty() ? "regular" : Text;
}

// Each number brings its own leading blank, so callers append the result right after a word: 3 and
// -4 after MoveTo give "MoveTo 3 -4".
static std::string Numbers(std::initializer_list<int32_t> Values) {
  std::string Text;
  for (int32_t V : Values) {
    Text += ' ';
    Text += std::to_string(V);
  }
  return Text;
}

TRecordingCanvas::TRecordingCanvas(TCanvas *Target) : FTarget(Target) {}

TRecordingCanvas::~TRecordingCanvas() = default;

TFontStyles TRecordingCanvas::FontStyle() const {
  return FTarget ? FTarget->FontStyle() : TCanvas::FontStyle();
}

void TRecordingCanvas::SetFontStyle(TFontStyles Style) {
  Record("SetFontStyle " + StyleText(Style));
  // The qualified name reaches the base class; a plain call would come back to this method without
  // end.
  TCanvas::SetFontStyle(Style);
  if (FTarget)
    FTarget->SetFontStyle(Style);
}

TColor TRecordingCanvas::FontColor() const {
  return FTarget ? FTarget->FontColor() : TCanvas::FontColor();
}

void TRecordingCanvas::SetFontColor(TColor Color) {
  Record("SetFontColor " + ColorText(Color));
  TCanvas::SetFontColor(Color);
  if (FTarget)
    FTarget->SetFontColor(Color);
}

TColor TRecordingCanvas::PenColor() const {
  return FTarget ? FTarget->PenColor() : TCanvas::PenColor();
}

void TRecordingCanvas::SetPenColor(TColor Color) {
  Record("SetPenColor " + ColorText(Color));
  TCanvas::SetPenColor(Color);
  if (FTarget)
    FTarget->SetPenColor(Color);
}

TBrushStyle TRecordingCanvas::BrushStyle() const {
  return FTarget ? FTarget->BrushStyle() : TCanvas::BrushStyle();
}

void TRecordingCanvas::SetBrushStyle(TBrushStyle Style) {
  // Any style other than bsClear is logged as bsSolid.
  Record(Style == bsClear ? "SetBrushStyle bsClear" : "SetBrushStyle bsSolid");
  TCanvas::SetBrushStyle(Style);
  if (FTarget)
    FTarget->SetBrushStyle(Style);
}

TColor TRecordingCanvas::BrushColor() const {
  return FTarget ? FTarget->BrushColor() : TCanvas::BrushColor();
}

void TRecordingCanvas::SetBrushColor(TColor Color) {
  Record("SetBrushColor " + ColorText(Color));
  TCanvas::SetBrushColor(Color);
  if (FTarget)
    FTarget->SetBrushColor(Color);
}

TBkMode TRecordingCanvas::BkMode() const { return FTarget ? FTarget->BkMode() : TCanvas::BkMode(); }

void TRecordingCanvas::SetBkMode(TBkMode Mode) {
  Record(Mode == TRANSPARENT ? "SetBkMode TRANSPARENT" : "SetBkMode OPAQUE");
  TCanvas::SetBkMode(Mode);
  if (FTarget)
    FTarget->SetBkMode(Mode);
}

int32_t TRecordingCanvas::TextWidth(std::string_view Text) const {
  // Measured before recording, because the line ends with the result. Without a target the width
  // counts bytes, so a two-byte UTF-8 letter is two CharWidth wide.
  const int32_t W =
      FTarget ? FTarget->TextWidth(Text) : static_cast<int32_t>(Text.size()) * CharWidth;
  Record("TextWidth " + QuoteLogText(Text) + Numbers({W}));
  return W;
}

int32_t TRecordingCanvas::TextHeight(std::string_view Text) const {
  // Without a target the text plays no part: an empty one is LineHeight high too.
  const int32_t H = FTarget ? FTarget->TextHeight(Text) : LineHeight;
  Record("TextHeight " + QuoteLogText(Text) + Numbers({H}));
  return H;
}

void TRecordingCanvas::TextOut(int32_t X, int32_t Y, std::string_view Text) {
  Record("TextOut" + Numbers({X, Y}) + " " + QuoteLogText(Text));
  if (FTarget)
    FTarget->TextOut(X, Y, Text);
}

void TRecordingCanvas::Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                           int32_t X4, int32_t Y4) {
  Record("Arc" + Numbers({X1, Y1, X2, Y2, X3, Y3, X4, Y4}));
  if (FTarget)
    FTarget->Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TRecordingCanvas::MoveTo(int32_t X, int32_t Y) {
  Record("MoveTo" + Numbers({X, Y}));
  if (FTarget)
    FTarget->MoveTo(X, Y);
}

void TRecordingCanvas::LineTo(int32_t X, int32_t Y) {
  Record("LineTo" + Numbers({X, Y}));
  if (FTarget)
    FTarget->LineTo(X, Y);
}

void TRecordingCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  Record("Rectangle" + Numbers({X1, Y1, X2, Y2}));
  if (FTarget)
    FTarget->Rectangle(X1, Y1, X2, Y2);
}

// Every line gets its line feed, the last one included; an empty log gives an empty text.
std::string TRecordingCanvas::LogText() const {
  std::string Text;
  for (const std::string &Line : FLog) {
    Text += Line;
    Text += '\n';
  }
  return Text;
}

} // namespace zelmora
