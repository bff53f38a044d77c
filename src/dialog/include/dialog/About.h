// TAboutBox: the About box that the formula dialog opens from its system menu.
#ifndef ZELMORA_DIALOG_ABOUT_H
#define ZELMORA_DIALOG_ABOUT_H

#include <QDialog>

#include <memory>

namespace Ui {
class AboutBox;
}

namespace zelmora {

/// The program's name, version and icon, its texts in the language of the dialog that owns it
/// (TDialogTranslator::TextsOf(Owner)); OK, Enter, Esc and the close box close it. Main thread.
class TAboutBox : public QDialog {
  Q_OBJECT

public:
  explicit TAboutBox(QWidget *Owner = nullptr);
  ~TAboutBox() override;
  TAboutBox(const TAboutBox &) = delete;
  TAboutBox &operator=(const TAboutBox &) = delete;

private:
  std::unique_ptr<Ui::AboutBox> FUi;
};

} // namespace zelmora

#endif
