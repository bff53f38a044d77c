// The Copy commands: the pictures drawn from the form's own tree and canvas, the exports walked
// from the same tree.
#include "FormulaCopy.h"

#include "FormulaState.h"

#include "export/Latex.h"
#include "export/MathMl.h"
#include "language/FuncOper.h"
#include "platform/qt/CodePage.h"
#include "platform/qt/DialogTranslator.h"
#include "platform/qt/Picture.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/SystemMenu.h"
#include "typeset/FormulaLayout.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

#include <memory>
#include <utility>

namespace zelmora {

namespace {

QSize PictureSize(const TFormulaLayout &Layout) {
  const TExtent Extent = Layout.PictureExtent();
  return {Extent.Right, Extent.Bottom};
}

/// Draws the tree as the paint box does, black on white and without the red frame.
void DrawBlackOnWhite(TQtCanvas &Canvas, const TFormulaLayout &Layout) {
  Canvas.SetFontStyle(0);
  Canvas.SetFontColor(clBlack);
  Canvas.SetBrushColor(clWhite);
  Canvas.SetPenColor(clBlack);
  Layout.Draw();
}

QByteArray MathMlDocument(const TFormulaLayout &Layout, std::string_view Text) {
  return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
         QByteArray::fromStdString(MathMlOf(Layout.Root(), Text));
}

/// One clipboard item for the formula \p Text (Windows-1251) drawn as \p Layout's tree on
/// \p Canvas, the canvas it was measured on: the text as plain text, the drawing as PNG at
/// \p PixelRatio pixels per unit on white and as SVG, both with the paint box's margin and
/// without its frame, MathML (a document with the text as annotation) and LaTeX. Nil when the
/// tree holds no element.
std::unique_ptr<QMimeData> FormulaMimeData(TQtCanvas &Canvas, const TFormulaLayout &Layout,
                                           std::string_view Text, qreal PixelRatio) {
  if (Layout.Root().Count == 0)
    return nullptr;
  auto Data = std::make_unique<QMimeData>();
  const QString Formula = FromCodePage(Text);
  Data->setText(Formula);
  const QSize Size = PictureSize(Layout);
  const auto Draw = [&] { DrawBlackOnWhite(Canvas, Layout); };
  const QImage Png = PictureImage(Canvas, Size, PixelRatio, Draw);
  Data->setData(QStringLiteral("image/png"), PngBytes(Png));
  Data->setImageData(Png); // for receivers that ask the toolkit for any image type
  Data->setData(QStringLiteral("image/svg+xml"), SvgPicture(Canvas, Size, 1, Formula, Draw));
  Data->setData(QString::fromLatin1(MathMlMimeType), MathMlDocument(Layout, Text));
  Data->setData(QString::fromLatin1(LatexMimeType),
                QByteArray::fromStdString(LatexOf(Layout.Root())));
  return Data;
}

} // namespace

TFormulaCopy::TFormulaCopy(QWidget *Form, TSystemMenu &Menu, TQtCanvas &Canvas,
                           const TFormulaLayout &Layout,
                           std::function<void(const QString &)> Notify)
    : QObject(Form), FForm(Form), FCanvas(Canvas), FLayout(Layout), FNames(NamesInForce()),
      FNotify(std::move(Notify)), FFormulaItem(new QAction(Form)), FLatexItem(new QAction(Form)),
      FMathMlItem(new QAction(Form)) {
  const TDialogTranslator &Texts = TDialogTranslator::TextsOf(Form);
  FFormulaItem->setText(Texts.translate("TFormulaCopy", "&Копировать формулу"));
  FLatexItem->setText(Texts.translate("TFormulaCopy", "Копировать как &LaTeX"));
  FMathMlItem->setText(Texts.translate("TFormulaCopy", "Копировать как &MathML"));
  FFormulaItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  FFormulaItem->setShortcutContext(Qt::WindowShortcut);
  FFormulaItem->setShortcutVisibleInContextMenu(true);
  Form->addAction(FFormulaItem); // the shortcut works while the menu is closed
  connect(FFormulaItem, &QAction::triggered, this, &TFormulaCopy::CopyFormula);
  connect(FLatexItem, &QAction::triggered, this, &TFormulaCopy::CopyLatex);
  connect(FMathMlItem, &QAction::triggered, this, &TFormulaCopy::CopyMathMl);
  for (QAction *Item : {FFormulaItem, FLatexItem, FMathMlItem}) {
    Item->setEnabled(false);
    Menu.AddWindowAction(Item);
  }
}

void TFormulaCopy::Built(const TFormulaState &State) {
  FText = State.Bytes;
  const bool Drawn = FLayout.Root().Count != 0;
  for (QAction *Item : {FFormulaItem, FLatexItem, FMathMlItem})
    Item->setEnabled(Drawn);
}

void TFormulaCopy::Changed(const TFormulaState &State) {
  FStale = State.Fatal();
  FUnfinished = State.Completion.has_value();
}

void TFormulaCopy::CopiedEarlier() const {
  if (!FStale || !FNotify)
    return;
  const TDialogTranslator &Texts = TDialogTranslator::TextsOf(FForm);
  FNotify((FUnfinished
               ? Texts.translate("TFormulaCopy", "Формула не закончена; скопирована последняя "
                                                 "законченная: %1")
               : Texts.translate("TFormulaCopy", "Скопирована формула до ошибки: %1"))
              .arg(FromCodePage(FText)));
}

// A disabled item's shortcut does not fire, but a direct call may come while nothing is drawn.
void TFormulaCopy::CopyFormula() {
  const TNameScopeInForce Names(FNames); // the drawing's SyntaxHighlight
  if (auto Data = FormulaMimeData(FCanvas, FLayout, FText, 2 * FForm->devicePixelRatioF())) {
    QGuiApplication::clipboard()->setMimeData(Data.release());
    CopiedEarlier();
  }
}

void TFormulaCopy::CopyLatex() {
  if (FLayout.Root().Count != 0) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(LatexOf(FLayout.Root())));
    CopiedEarlier();
  }
}

void TFormulaCopy::CopyMathMl() {
  if (FLayout.Root().Count != 0) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(MathMlDocument(FLayout, FText)));
    CopiedEarlier();
  }
}

} // namespace zelmora
