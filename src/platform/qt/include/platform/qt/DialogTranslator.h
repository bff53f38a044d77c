// The texts of one dialog in its language, looked up in the dialog's own translator, so that a
// host's widgets keep their texts: nothing is installed in the application. Main thread only.
#ifndef ZELMORA_PLATFORM_QT_DIALOGTRANSLATOR_H
#define ZELMORA_PLATFORM_QT_DIALOGTRANSLATOR_H

#include <QObject>
#include <QString>
#include <QTranslator>

class QWidget;

namespace zelmora {

/// A child of a dialog's window: every part of the window (a child widget, a window it owns,
/// the help window) finds it by TextsOf. Without a translation file it gives the source texts.
class TDialogTranslator : public QObject {
  Q_OBJECT

public:
  /// Loads the compiled translation \p QmFile (a resource path); an empty name, or a file that
  /// does not load, keeps the source texts.
  TDialogTranslator(QObject *Owner, const QString &QmFile);

  /// True when a translation is loaded.
  [[nodiscard]] bool Translates() const { return FLoaded; }
  /// The translation of \p Source (UTF-8) in \p Context, else \p Source itself. Named and shaped
  /// as the toolkit's translate, so that the text extractor finds every call with its context;
  /// \p Count chooses a plural form (-1: none).
  [[nodiscard]] QString translate(const char *Context, const char *Source,
                                  const char *Disambiguation = nullptr, int Count = -1) const;
  /// The texts that a form's resource (class \p Context) gave \p Root and its children
  /// (captions, tooltips, button and label texts), translated. Called once,
  /// right after the form's setup, while they are the source texts.
  void TranslateForm(QWidget *Root, const char *Context) const;

  /// The translator of the nearest of \p Object and its owners that has one; the source
  /// texts' own when none has.
  [[nodiscard]] static const TDialogTranslator &TextsOf(const QObject *Object);

private:
  QTranslator FTranslator;
  bool FLoaded = false;
};

} // namespace zelmora

#endif
