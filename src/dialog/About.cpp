// The About box.
#include "dialog/About.h"

#include "ui_About.h"

#include "dialog/Resources.h"
#include "platform/qt/DialogTranslator.h"
#include "platform/qt/FormLook.h"

#include <QIcon>
#include <QPixmap>

namespace zelmora {

TAboutBox::TAboutBox(QWidget *Owner) : QDialog(Owner), FUi(std::make_unique<Ui::AboutBox>()) {
  FUi->setupUi(this);
  TDialogTranslator::TextsOf(Owner).TranslateForm(this, "AboutBox");
  // A dialog border of fixed size whose only border icon is the system menu (with its close
  // box), in the button-face colour.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());
  setBackgroundRole(QPalette::Button);
  SetPixelFont(this, 10);
  SetPixelFont(FUi->ProductName, 12);
  SetPixelFont(FUi->Version, 11);
  SetPixelFont(FUi->Button1, 11);
  InitDialogResources();
  const QPixmap Icon(QStringLiteral(":/icons/Zelmora.xpm"));
  setWindowIcon(QIcon(Icon));
  FUi->ProgramIcon->setPixmap(Icon);
}

TAboutBox::~TAboutBox() = default;

} // namespace zelmora
