// The host's entry: a Qt application when the host has none, the name tables of one call, the
// form shown modally, and the text copied back on OK.
#include "dialog/EditFormula.h"

#include "DialogLanguage.h"

#include "FormulaState.h"

#include "dialog/FmlUnit.h"
#include "language/ConfigFile.h"
#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "language/Translation.h"
#include "platform/qt/Application.h"
#include "platform/qt/WidgetPlatform.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace zelmora {

bool EditFormulaWith(TFormulaString &S, int32_t MaxLen, std::string_view Names,
                     const TShowModal &ShowModal, TTranslation *Translation,
                     const TEditOptions &Options) {
  // A host without a Qt application gets one for this call, on a platform known to start.
  const TWidgetPlatform Platform = FindWidgetPlatform();
  if (!Platform.Usable) {
    ReportNoDialog(Platform);
    return false;
  }
  const TLanguage Language = DialogLanguage(Options.Language);
  std::optional<TWidgetApplication> OwnApplication;
  if (!Platform.Name.empty()) {
    OwnApplication.emplace(Platform, "zelmora");
    LoadToolkitTranslation(CodeOf(Language)); // the edit's own menu in the dialog's language
  }

  const TNameTablesScope Tables(DefaultConfigPath(), Names);

  const auto Form = std::make_unique<TFmlForm>(Options.Parent, Language);
  Form->SetBindings(Options.Bindings);
  Form->SetFormula(S.View(), MaxLen);
  const bool Ok = ShowModal(*Form) == mrOk;
  if (Ok) {
    const TFormulaState &State = Form->State();
    std::string Text = State.Bytes;
    Text.resize(std::min(Text.size(), MaxTextLength));
    Text.resize(std::min(Text.size(), static_cast<size_t>(std::clamp<int32_t>(
                                          MaxLen, 0, static_cast<int32_t>(MaxTextLength)))));
    S.Assign(Text);
    // The form's translation is the stored text's unless the text was cut (a modal loop that
    // ends with OK while OK is disabled); then, while the dialog's names are loaded, its own.
    if (Translation != nullptr)
      *Translation = Text == State.Bytes ? State.Translation() : TranslationOf(S.View());
  }
  return Ok;
}

int ExecModal(TFmlForm &Form) { return Form.exec() == QDialog::Accepted ? mrOk : mrCancel; }

bool EditFormula(TFormulaString &S, int32_t MaxLen, std::string_view Names) {
  return EditFormulaWith(S, MaxLen, Names, ExecModal);
}

bool EditFormula(std::string &S, int32_t MaxLen, std::string_view Names) {
  return EditFormula(S, MaxLen, Names, TEditOptions{});
}

bool EditFormula(std::string &S, int32_t MaxLen, std::string_view Names,
                 TTranslation &Translation) {
  return EditFormula(S, MaxLen, Names, TEditOptions{}, &Translation);
}

bool EditFormula(std::string &S, int32_t MaxLen, std::string_view Names,
                 const TEditOptions &Options, TTranslation *Translation) {
  TFormulaString Buffer(S);
  TTranslation Accepted;
  if (!EditFormulaWith(Buffer, MaxLen, Names, ExecModal, Translation ? &Accepted : nullptr,
                       Options))
    return false;
  S = Buffer.Str();
  if (Translation != nullptr)
    *Translation = std::move(Accepted);
  return true;
}

} // namespace zelmora
