// The help target: any bytes as the help file, reduced by HelpMarkup and laid out by the
// toolkit's rich text as the help window lays it out.
#include "FuzzTargets.h"
#include "QtApplication.h"
#include "Require.h"
#include "TableDepth.h"

#include "platform/HelpMarkup.h"
#include "platform/qt/Help.h"

#include <QTextDocument>
#include <QTextFrame>

#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

namespace {

constexpr std::string_view KnownTags[] = {"html", "head",  "title",  "body", "h1",  "h2",  "h3",
                                          "h4",   "h5",    "h6",     "p",    "pre", "ul",  "ol",
                                          "li",   "table", "tr",     "td",   "th",  "a",   "b",
                                          "i",    "em",    "strong", "code", "sub", "sup", "u"};

bool IsKnown(std::string_view Name) {
  for (const std::string_view Known : KnownTags)
    if (Known == Name)
      return true;
  return false;
}

// The markup is well formed, of known elements only, twelve deep at most below its body and
// with tables two deep at most; text holds no "<".
void CheckMarkup(const std::string &Markup) {
  std::vector<std::string> Open;
  size_t Tables = 0;
  for (size_t Pos = Markup.find('<'); Pos != std::string::npos; Pos = Markup.find('<', Pos)) {
    const size_t End = Markup.find('>', Pos);
    Require(End != std::string::npos, "a tag is not ended", Markup.substr(Pos, 40));
    const bool Closing = Markup[Pos + 1] == '/';
    const size_t NameStart = Pos + (Closing ? 2 : 1);
    const size_t NameEnd = Markup.find_first_of(" >", NameStart);
    const std::string Name = Markup.substr(NameStart, NameEnd - NameStart);
    Pos = End + 1;
    if (Name == "br" || Name == "hr")
      continue;
    Require(IsKnown(Name), "an element the help window does not take", Name);
    if (Closing) {
      Require(!Open.empty() && Open.back() == Name, "an end tag does not match", Name);
      Open.pop_back();
      Tables -= Name == "table" ? 1 : 0;
      continue;
    }
    Open.push_back(Name);
    Tables += Name == "table" ? 1 : 0;
    Require(Open.size() <= 12 + 2, "elements nested too deep", Name); // html and body above
    Require(Tables <= 2, "tables nested too deep");
  }
  Require(Open.empty(), "elements left open");
  Require(Markup.size() <= 256 * 1024 + 4096, "more markup than the window lays out");
}

} // namespace

void FuzzHelp(std::span<const uint8_t> Data) {
  EnsureQtApplication();
  const std::string Markup =
      HelpMarkup(std::string_view(reinterpret_cast<const char *>(Data.data()), Data.size()));
  CheckMarkup(Markup);
  QTextDocument Document;
  Document.setHtml(QString::fromStdString(Markup));
  Document.setTextWidth(580);
  (void)Document.size(); // lays the document out
  Require(TableDepth(Document.rootFrame()) <= 2, "the laid-out document nests tables too deep");
}

} // namespace zelmora
