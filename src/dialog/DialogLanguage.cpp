// The dialog's language: the host's choice, else the environment's, else the dialog's own.
#include "DialogLanguage.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace zelmora {

// The code comes from the host or the environment: said as one short line of plain ASCII, each
// other byte as \xNN, so that it can neither forge lines nor send a terminal its controls.
static std::string ShownCode(std::string_view Code) {
  constexpr size_t MaxShown = 32; // a language code is two letters
  std::string Shown;
  for (const char C : Code.substr(0, MaxShown)) {
    if (C >= ' ' && C <= '~' && C != '\\') {
      Shown += C;
      continue;
    }
    char Escaped[5];
    std::snprintf(Escaped, sizeof Escaped, "\\x%02X", static_cast<unsigned char>(C));
    Shown += Escaped;
  }
  if (Code.size() > MaxShown)
    Shown += "...";
  return Shown;
}

TLanguage DialogLanguage(std::string_view Chosen) {
  if (Chosen.empty()) {
    const char *Environment = std::getenv("ZELMORA_LANGUAGE"); // NOLINT(concurrency-mt-unsafe)
    Chosen = Environment != nullptr ? Environment : "";
  }
  if (Chosen.empty())
    return TLanguage::Russian;
  if (const auto Language = LanguageOfCode(Chosen))
    return *Language;
  std::cerr << "zelmora: unknown language \"" << ShownCode(Chosen)
            << "\", the dialog stays Russian\n";
  return TLanguage::Russian;
}

QString TranslationFileOf(TLanguage Language) {
  if (Language == TLanguage::Russian)
    return {};
  const std::string_view Code = CodeOf(Language);
  return QStringLiteral(":/translations/zelmora_%1.qm")
      .arg(QString::fromLatin1(Code.data(), static_cast<qsizetype>(Code.size())));
}

} // namespace zelmora
