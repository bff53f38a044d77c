// The recording canvas: its log lines, its fixed metrics and the passing on to a target.
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace zelmora;

namespace {

// Pins the text log that a recording canvas makes of drawing calls, and what it answers when
// asked. Setters, measuring and drawing each add a line, while reading the state back adds none.
// Given a target, the canvas forwards calls and takes state and measures from there, so both logs
// can be compared line by line.
TEST(RecordingCanvasTest, LogsEachCallAsOneLine) {
  TRecordingCanvas C;
  C.SetFontStyle(fsBold | fsItalic);
  C.SetFontStyle(0);
  C.SetFontColor(clGray);
  C.SetPenColor(clRed);
  C.SetBrushStyle(bsClear);
  C.SetBrushColor(clWhite);
  C.SetBkMode(TRANSPARENT);
  // Metrics are fixed, whatever fonts the machine has: 8 units a character, so three give 24, and
  // a height of 16 even for empty text.
  EXPECT_EQ(C.TextWidth("sin"), 24);
  EXPECT_EQ(C.TextHeight(""), 16);
  // Quote, backslash, line feed and a byte above ASCII in one string: the first two get a
  // backslash, the others become \x and two hex digits, so a call stays on one line.
  C.TextOut(4, -8, "a\"b\\c\n\xE9");
  C.Arc(2, -36, 242, 60, 6, 1, 6, 24);
  C.MoveTo(1, 2);
  C.LineTo(3, 2);
  C.Rectangle(0, 0, 10, 10);
  EXPECT_EQ(C.LogText(), "SetFontStyle bold italic\n"
                         "SetFontStyle regular\n"
                         "SetFontColor 0x808080\n"
                         "SetPenColor 0x0000FF\n"
                         "SetBrushStyle bsClear\n"
                         "SetBrushColor 0xFFFFFF\n"
                         "SetBkMode TRANSPARENT\n"
                         "TextWidth \"sin\" 24\n"
                         "TextHeight \"\" 16\n"
                         "TextOut 4 -8 \"a\\\"b\\\\c\\x0A\\xE9\"\n"
                         "Arc 2 -36 242 60 6 1 6 24\n"
                         "MoveTo 1 2\n"
                         "LineTo 3 2\n"
                         "Rectangle 0 0 10 10\n");
  C.ClearLog();
  EXPECT_EQ(C.LogText(), "");
}

TEST(RecordingCanvasTest, KeepsStateWithoutLoggingReads) {
  TRecordingCanvas C;
  EXPECT_EQ(C.FontStyle(), 0);
  EXPECT_EQ(C.BkMode(), OPAQUE);
  C.SetFontStyle(fsUnderline | fsStrikeOut);
  C.SetBkMode(TRANSPARENT);
  C.SetBrushStyle(bsClear);
  C.SetPenColor(0x123456);
  C.SetFontColor(0x224466);
  C.SetBrushColor(0x654321);
  // Drops the setters' lines, so that the empty log at the end speaks for the getters alone.
  C.ClearLog();
  EXPECT_EQ(C.FontStyle(), fsUnderline | fsStrikeOut);
  EXPECT_EQ(C.BkMode(), TRANSPARENT);
  EXPECT_EQ(C.BrushStyle(), bsClear);
  EXPECT_EQ(C.PenColor(), 0x123456u);
  EXPECT_EQ(C.FontColor(), 0x224466u);
  EXPECT_EQ(C.BrushColor(), 0x654321u);
  EXPECT_TRUE(C.Log().empty());
}

TEST(RecordingCanvasTest, PassesCallsToItsTargetAndAnswersWithItsMeasures) {
  TRecordingCanvas Target;
  TRecordingCanvas Tee(&Target);
  Target.SetFontStyle(fsItalic);
  // The style was set on the target directly, which Tee never saw; without clearing, the target's
  // log would hold one line more than Tee's and the last comparison would fail.
  Target.ClearLog();
  EXPECT_EQ(Tee.FontStyle(), fsItalic);
  Tee.SetFontStyle(fsBold);
  Tee.LineTo(5, 6);
  // The measure is logged on both sides, since asking Tee also asks the target; the FontStyle read
  // above left no line in either log.
  EXPECT_EQ(Tee.TextWidth("ab"), 16);
  EXPECT_EQ(Target.FontStyle(), fsBold);
  EXPECT_EQ(Tee.LogText(), Target.LogText());
}

} // namespace
