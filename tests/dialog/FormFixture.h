// A formula form shown on the offscreen platform, with the name tables of one dialog call.
#ifndef ZELMORA_TESTS_DIALOG_FORMFIXTURE_H
#define ZELMORA_TESTS_DIALOG_FORMFIXTURE_H

#include "dialog/FmlUnit.h"
#include "language/NameTablesScope.h"
#include "platform/qt/CodePage.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace zelmora {

/// The colour of \p Picture (a grab, of any device pixel ratio) at the device pixel under the
/// centre of the unit (\p X, \p Y).
inline QRgb UnitPixel(const QImage &Picture, int32_t X, int32_t Y) {
  const double Ratio = Picture.devicePixelRatio();
  const auto Device = [Ratio](int32_t Unit) { return static_cast<int>((Unit + 0.5) * Ratio); };
  return Picture.pixel(Device(X), Device(Y)) | 0xFF000000;
}

/// \p Picture with one pixel per unit, each UnitPixel's colour: what a test that measures in
/// units reads at any ratio; \p Picture itself at one device pixel per unit.
inline QImage UnitImage(const QImage &Picture) {
  const double Ratio = Picture.devicePixelRatio();
  if (Ratio == 1)
    return Picture;
  const QSize Units = (QSizeF(Picture.size()) / Ratio).toSize();
  QImage Sampled(Units, QImage::Format_RGB32);
  for (int Y = 0; Y < Units.height(); ++Y)
    for (int X = 0; X < Units.width(); ++X)
      Sampled.setPixel(X, Y, UnitPixel(Picture, X, Y));
  return Sampled;
}

class FormFixture : public testing::Test {
protected:
  void SetUp() override { Form = std::make_unique<TFmlForm>(); }
  void TearDown() override { Form.reset(); }

  /// Sets the formula, shows the form and lets it paint once.
  void Open(const QString &Text, int32_t MaxLen = 255) {
    Form->SetFormula(ToCodePage(Text), MaxLen);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    PaintBox()->repaint();
  }

  template <typename T> T *Child(const char *Name) const {
    T *Found = Form->findChild<T *>(QString::fromLatin1(Name));
    EXPECT_NE(Found, nullptr) << Name;
    return Found;
  }
  QLineEdit *Edit() const { return Child<QLineEdit>("FormulaEdit"); }
  QPushButton *Ok() const { return Child<QPushButton>("OkBtn"); }
  QPushButton *Cancel() const { return Child<QPushButton>("CancelBtn"); }
  QLabel *Status() const { return Child<QLabel>("StatusLine"); }
  QWidget *PaintBox() const { return Child<QWidget>("FormulaPaintBox"); }
  /// The notice line; null before the form's first notice.
  QLabel *Notice() const { return Form->findChild<QLabel *>(QStringLiteral("NoticeLine")); }

  const TNameTablesScope Tables{"", "X"};
  std::unique_ptr<TFmlForm> Form;
};

} // namespace zelmora

#endif
