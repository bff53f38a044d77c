// The dialog's language: the host's choice, else the environment's, else the dialog's own.
#include "DialogLanguage.h"

#include <cstdlib>
#include <iostream>

namespace zelmora {

TLanguage DialogLanguage(std::string_view Chosen) {
  if (Chosen.empty()) {
    const char *Environment = std::getenv("ZELMORA_LANGUAGE"); // NOLINT(concurrency-mt-unsafe)
    Chosen = Environment != nullptr ? Environment : "";
  }
  if (Chosen.empty())
    return TLanguage::Russian;
  if (const auto Language = LanguageOfCode(Chosen))
    return *Language;
  std::cerr << "zelmora: unknown language \"" << Chosen << "\", the dialog stays Russian\n";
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
