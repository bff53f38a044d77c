// What the form adds to help while typing: completion, clean pastes, the placeholder, a
// minimum size at which every control stays usable, and an OK that shows it has the focus.
#include "dialog/FmlUnit.h"

#include "ui_FmlUnit.h"

#include "Completion.h"
#include "PasteFilter.h"

namespace zelmora {

// The edit, both buttons and the status line's first words ("Unknown identifier") fit; the
// completion list has some rows above the edit.
static constexpr QSize MinimumFormSize(300, 150);

void TFmlForm::AddEditHelp() {
  QLineEdit *Edit = FUi->FormulaEdit;
  new TPasteFilter(Edit);
  new TCompletion(Edit, this, FUi->FormulaPaintBox->font().family());
  Edit->setPlaceholderText(QStringLiteral("Введите формулу, например sin(x)/2"));
  setMinimumSize(MinimumFormSize);
  // The focused OK gets a frame in the highlight colour; the unfocused keeps the style's look.
  FUi->OkBtn->setStyleSheet(QStringLiteral(
      "QPushButton:focus { border: 2px solid palette(highlight); border-radius: 3px; "
      "background: palette(button); padding: 2px; }"));
}

} // namespace zelmora
