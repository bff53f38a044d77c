// The paint box of the dialog, for the renderer's pictures: its canvas, layout and colours.
//
// The image formats and `--metrics font` lay a formula out as the dialog does, on a canvas
// element over a Qt canvas, and draw it as platform/qt/Picture makes pictures. Only these
// formats start Qt.
#ifndef ZELMORA_RENDER_PAINTBOX_H
#define ZELMORA_RENDER_PAINTBOX_H

#include "platform/RecordingCanvas.h"
#include "platform/qt/QtCanvas.h"
#include "render/Formats.h"
#include "typeset/FormulaLayout.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <string>

namespace zelmora {

class TExprParser;
struct TTextCompletion;

/// Creates the Qt application that fonts and painting need, once per process, always on the
/// offscreen platform: a picture needs no display. Should Qt fail fatally, the program ends with
/// 64 and one line on standard error.
void StartGuiApplication();

/// A formula laid out as the paint box lays it out: on the run's TQtCanvas with the paint box's
/// font. Starts the Qt application. One formula at a time uses the canvas.
class TPaintBoxFormula {
public:
  /// Builds the tree of \p Parser's postfix unless its status is fatal. With \p Record, every
  /// call reaches the canvas through a recording canvas, whose log Trace() gives.
  explicit TPaintBoxFormula(const TExprParser &Parser, bool Record = false);
  /// Builds the tree of \p Completion, a text completed for drawing; what was added is drawn
  /// in the kept drawing's grey.
  explicit TPaintBoxFormula(const TTextCompletion &Completion);
  TPaintBoxFormula(const TPaintBoxFormula &) = delete;
  TPaintBoxFormula &operator=(const TPaintBoxFormula &) = delete;
  ~TPaintBoxFormula() = default;

  /// The root exactly as the builder left it, before the move by the margin.
  [[nodiscard]] const TElement &Root() const { return FLayout.Root(); }
  /// Moves the tree by the margin, once; the pictures then have the margin on every side.
  void PlaceInMargin();
  /// The placed tree as PictureImage draws it, \p Scale device pixels per unit.
  [[nodiscard]] QImage Image(int Scale);
  /// The placed tree as SvgPicture writes it, titled \p Title.
  [[nodiscard]] QByteArray Svg(int Scale, const QString &Title);
  /// Draws the tree through the canvas as the paint box does (font style regular, black pen,
  /// white brush), on the painter the canvas has, or on none.
  void DrawTree();
  /// The calls logged so far; empty unless recording.
  [[nodiscard]] std::string Trace() const;

private:
  explicit TPaintBoxFormula(bool Record);

  TQtCanvas &FCanvas; ///< The run's one canvas.
  std::optional<TRecordingCanvas> FRecorder;
  TFormulaLayout FLayout;
  bool FCompleted = false; ///< The tree is a completed text's.
};

/// The formula a picture format draws: the completed text's with --preview, else the
/// translation's.
[[nodiscard]] TPaintBoxFormula DrawnFormula(const TFormulaResult &Result);

} // namespace zelmora

#endif
