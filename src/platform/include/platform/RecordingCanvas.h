// TRecordingCanvas: a canvas that logs every call as one line of text.
//
// It is the null device of the typesetting tests and the renderer's trace: on its own it draws
// nothing and answers with fixed metrics; given a target canvas it passes every call on and
// answers with the target's measures, so a real drawing can be traced.
#ifndef ZELMORA_PLATFORM_RECORDINGCANVAS_H
#define ZELMORA_PLATFORM_RECORDINGCANVAS_H

#include "platform/Canvas.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelmora {

/// Logs the calls that set state, measure or draw, one line each, in the order made:
///
///     SetFontStyle bold italic      (an empty set is "SetFontStyle regular")
///     SetFontColor 0x000000         (colours as 0xBBGGRR)
///     SetPenColor 0x000000
///     SetBrushStyle bsClear
///     SetBrushColor 0xFFFFFF
///     SetBkMode TRANSPARENT
///     TextWidth "sin" 24            (the answer last)
///     TextHeight "sin" 16
///     TextOut 4 8 "sin"
///     Arc 2 -36 242 60 6 1 6 24
///     MoveTo 1 2
///     LineTo 3 2
///     Rectangle 0 0 10 10
///
/// Reading the state is not logged. In quoted texts '"' and '\' are escaped with '\', and bytes
/// below 32 or above 126 are written as \xHH, so a line never breaks.
///
/// Without a target the metrics are fixed whatever the font style: every byte is CharWidth
/// wide and every text, the empty one included, is LineHeight high.
class TRecordingCanvas : public TCanvas {
public:
  static constexpr int32_t CharWidth = 8;
  static constexpr int32_t LineHeight = 16;

  /// \p Target, not owned, receives every call too and answers the measures and the state
  /// reads; nil for none.
  explicit TRecordingCanvas(TCanvas *Target = nullptr);
  ~TRecordingCanvas() override;

  [[nodiscard]] TFontStyles FontStyle() const override;
  void SetFontStyle(TFontStyles Style) override;
  [[nodiscard]] TColor FontColor() const override;
  void SetFontColor(TColor Color) override;
  [[nodiscard]] TColor PenColor() const override;
  void SetPenColor(TColor Color) override;
  [[nodiscard]] TBrushStyle BrushStyle() const override;
  void SetBrushStyle(TBrushStyle Style) override;
  [[nodiscard]] TColor BrushColor() const override;
  void SetBrushColor(TColor Color) override;
  [[nodiscard]] TBkMode BkMode() const override;
  void SetBkMode(TBkMode Mode) override;

  [[nodiscard]] int32_t TextWidth(std::string_view Text) const override;
  [[nodiscard]] int32_t TextHeight(std::string_view Text) const override;

  void TextOut(int32_t X, int32_t Y, std::string_view Text) override;
  void Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
           int32_t Y4) override;
  void MoveTo(int32_t X, int32_t Y) override;
  void LineTo(int32_t X, int32_t Y) override;
  void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;

  /// The lines logged since construction or the last ClearLog.
  [[nodiscard]] const std::vector<std::string> &Log() const { return FLog; }
  /// The log as one text, each line ended by '\n'; empty when nothing was logged.
  [[nodiscard]] std::string LogText() const;
  void ClearLog() { FLog.clear(); }

private:
  void Record(std::string Line) const { FLog.push_back(std::move(Line)); }

  TCanvas *FTarget = nullptr;
  mutable std::vector<std::string> FLog;
};

/// \p Text in double quotes, escaped as the log writes it.
[[nodiscard]] std::string QuoteLogText(std::string_view Text);

} // namespace zelmora

#endif
