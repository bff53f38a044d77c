// The help file's markup reduced to what a help file needs, before the help window lays it out.
//
// The toolkit's rich text takes any HTML, and some of it costs without bound: its table layout
// grows steeply with every level of nesting (20 nested tables froze the window for seconds,
// thousands overflowed the stack), and it would load any image or linked file beside the
// program. A file beside the program is no more trusted than any other input, so the help
// window sees headings, paragraphs, lists, links, simple tables and a few inline styles, nested
// only so deep; what lies beyond is kept as text.
#include "platform/HelpMarkup.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

namespace {

/// Elements open at once, and tables within tables; deeper ones lose their tags.
constexpr size_t MaxHelpDepth = 12;
constexpr size_t MaxTableDepth = 2;
/// Start tags kept track of, those beyond the limits included, so that their end tags are
/// matched; past this many, start tags are dropped unmatched. It bounds every search of the
/// open elements, and so keeps the whole reduction linear in the file.
constexpr size_t MaxOpenTags = 256;
/// The most markup the window lays out: some 20 times the program's own help file. The layout
/// of a few megabytes takes the toolkit many seconds, whatever they hold; a file goes only so
/// far.
constexpr size_t MaxHelpMarkup = 256 * 1024;
/// The largest border, padding and spacing of a table, in pixels.
constexpr int MaxTableSpacing = 10;

enum class TKind { Block, Inline, Void };

struct TElementRule {
  std::string_view Name;
  TKind Kind;
};

constexpr TElementRule ElementRules[] = {
    {"h1", TKind::Block},   {"h2", TKind::Block},      {"h3", TKind::Block},
    {"h4", TKind::Block},   {"h5", TKind::Block},      {"h6", TKind::Block},
    {"p", TKind::Block},    {"pre", TKind::Block},     {"ul", TKind::Block},
    {"ol", TKind::Block},   {"li", TKind::Block},      {"table", TKind::Block},
    {"tr", TKind::Block},   {"td", TKind::Block},      {"th", TKind::Block},
    {"a", TKind::Inline},   {"b", TKind::Inline},      {"i", TKind::Inline},
    {"em", TKind::Inline},  {"strong", TKind::Inline}, {"code", TKind::Inline},
    {"sub", TKind::Inline}, {"sup", TKind::Inline},    {"u", TKind::Inline},
    {"br", TKind::Void},    {"hr", TKind::Void},
};

const TElementRule *RuleOf(std::string_view Name) {
  for (const TElementRule &Rule : ElementRules)
    if (Rule.Name == Name)
      return &Rule;
  return nullptr;
}

// Elements whose content is no text to show.
bool IsHidden(std::string_view Name) {
  return Name == "script" || Name == "style" || Name == "textarea" || Name == "object";
}

bool IsNameChar(char C) {
  return std::isalnum(static_cast<unsigned char>(C)) != 0 || C == '-' || C == '_' || C == ':';
}

std::string Lower(std::string_view Text) {
  std::string Result(Text);
  for (char &C : Result)
    C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Result;
}

void AppendEscaped(std::string &Out, std::string_view Text) {
  for (const char C : Text) {
    if (C == '<')
      Out += "&lt;";
    else if (C == '>')
      Out += "&gt;";
    else if (C == '"')
      Out += "&quot;";
    else
      Out += C;
  }
}

struct TTag {
  std::string Name; ///< Lower case.
  bool Closing = false;
  std::vector<std::pair<std::string, std::string>> Attributes; ///< Names in lower case.
};

// Reads the tag that starts at Text[Pos] == '<'; Pos ends after its ">" (or the text).
TTag ReadTag(std::string_view Text, size_t &Pos) {
  TTag Tag;
  ++Pos;
  if (Pos < Text.size() && Text[Pos] == '/') {
    Tag.Closing = true;
    ++Pos;
  }
  const size_t NameStart = Pos;
  while (Pos < Text.size() && IsNameChar(Text[Pos]))
    ++Pos;
  Tag.Name = Lower(Text.substr(NameStart, Pos - NameStart));
  for (;;) {
    while (Pos < Text.size() &&
           (std::isspace(static_cast<unsigned char>(Text[Pos])) != 0 || Text[Pos] == '/'))
      ++Pos;
    if (Pos >= Text.size() || Text[Pos] == '>')
      break;
    const size_t AttributeStart = Pos;
    while (Pos < Text.size() && Text[Pos] != '=' && Text[Pos] != '>' &&
           std::isspace(static_cast<unsigned char>(Text[Pos])) == 0)
      ++Pos;
    std::string Name = Lower(Text.substr(AttributeStart, Pos - AttributeStart));
    std::string Value;
    if (Pos < Text.size() && Text[Pos] == '=') {
      ++Pos;
      if (Pos < Text.size() && (Text[Pos] == '"' || Text[Pos] == '\'')) {
        const char Quote = Text[Pos++];
        const size_t End = std::min(Text.find(Quote, Pos), Text.size());
        Value = Text.substr(Pos, End - Pos);
        Pos = std::min(End + 1, Text.size());
      } else {
        const size_t ValueStart = Pos;
        while (Pos < Text.size() && Text[Pos] != '>' &&
               std::isspace(static_cast<unsigned char>(Text[Pos])) == 0)
          ++Pos;
        Value = Text.substr(ValueStart, Pos - ValueStart);
      }
    }
    // An "=" without a name before it: its value was read and is dropped. Pos has moved past
    // the "=" already, and may stand at the tag's ">" or at the end of the text.
    if (!Name.empty())
      Tag.Attributes.emplace_back(std::move(Name), std::move(Value));
  }
  if (Pos < Text.size())
    ++Pos;
  return Tag;
}

std::optional<int> SmallNumber(std::string_view Text) {
  if (Text.empty() || Text.size() > 3 ||
      !std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; }))
    return std::nullopt;
  return std::min(std::stoi(std::string(Text)), MaxTableSpacing);
}

// The attributes an element keeps: a link's target and an anchor's name; a table's spacing.
std::string KeptAttributes(const TTag &Tag) {
  std::string Kept;
  for (const auto &[Name, Value] : Tag.Attributes) {
    if (Tag.Name == "a" && (Name == "href" || Name == "name")) {
      Kept += " " + Name + "=\"";
      AppendEscaped(Kept, Value);
      Kept += "\"";
    } else if (Tag.Name == "table" &&
               (Name == "border" || Name == "cellpadding" || Name == "cellspacing")) {
      if (const std::optional<int> Number = SmallNumber(Value))
        Kept += " " + Name + "=\"" + std::to_string(*Number) + "\"";
    }
  }
  return Kept;
}

class TMarkupWriter {
public:
  explicit TMarkupWriter(std::string &Out) : FOut(Out) {}

  void Open(const TTag &Tag, const TElementRule &Rule) {
    if (Rule.Kind == TKind::Void) {
      FOut += "<" + Tag.Name + ">";
      return;
    }
    CloseImplied(Tag.Name);
    if (FStack.size() == MaxOpenTags)
      return;
    const bool Table = Tag.Name == "table";
    // A row goes right into a table, a cell right into a row, a table nowhere else than in a
    // cell or outside tables: the toolkit makes tables of its own around misplaced ones.
    const std::string_view Within = InnermostWritten();
    const bool Placed = Tag.Name == "tr" ? Within == "table"
                        : Tag.Name == "td" || Tag.Name == "th"
                            ? Within == "tr"
                            : Within != "table" && Within != "tr";
    const bool Fits = FDepth < MaxHelpDepth && (!Table || FTables < MaxTableDepth) && Placed;
    FStack.push_back({Tag.Name, Fits});
    if (!Fits)
      return; // a ghost: its end tag is matched, and nothing is written for either
    ++FDepth;
    FTables += Table ? 1 : 0;
    FOut += "<" + Tag.Name + KeptAttributes(Tag) + ">";
  }

  void Close(std::string_view Name) {
    const auto Found = std::find_if(FStack.rbegin(), FStack.rend(),
                                    [&](const TOpen &Open) { return Open.Name == Name; });
    if (Found == FStack.rend())
      return;
    const size_t Keep = static_cast<size_t>(FStack.rend() - Found) - 1;
    while (FStack.size() > Keep)
      Pop();
  }

  void CloseAll() {
    while (!FStack.empty())
      Pop();
  }

private:
  struct TOpen {
    std::string Name;
    bool Written; ///< False for an element beyond the limits.
  };

  // The element the next one written goes into; empty for the body.
  [[nodiscard]] std::string_view InnermostWritten() const {
    for (auto It = FStack.rbegin(); It != FStack.rend(); ++It)
      if (It->Written)
        return It->Name;
    return {};
  }

  // HTML leaves some ends out: a block ends an open paragraph, an item the item before it, a
  // row the row before it, a cell the cell before it (within their list, table or row).
  void CloseImplied(std::string_view Name) {
    const auto CloseBefore = [&](std::string_view Open,
                                 std::initializer_list<std::string_view> Stops) {
      for (auto It = FStack.rbegin(); It != FStack.rend(); ++It) {
        if (std::find(Stops.begin(), Stops.end(), It->Name) != Stops.end())
          return;
        if (It->Name == Open) {
          Close(Open);
          return;
        }
      }
    };
    const TElementRule *Rule = RuleOf(Name);
    if (Rule != nullptr && Rule->Kind == TKind::Block && Name != "li" && Name != "td" &&
        Name != "th" && Name != "tr")
      CloseBefore("p", {"td", "th", "li"});
    if (Name == "li")
      CloseBefore("li", {"ul", "ol"});
    if (Name == "tr")
      CloseBefore("tr", {"table"});
    if (Name == "td" || Name == "th") {
      CloseBefore("td", {"tr", "table"});
      CloseBefore("th", {"tr", "table"});
    }
  }

  void Pop() {
    const TOpen Open = FStack.back();
    FStack.pop_back();
    if (!Open.Written)
      return;
    --FDepth;
    FTables -= Open.Name == "table" ? 1 : 0;
    FOut += "</" + Open.Name + ">";
  }

  std::string &FOut;
  std::vector<TOpen> FStack;
  size_t FDepth = 0;
  size_t FTables = 0;
};

// The text up to the end tag of the element Name (script, style, title: no markup inside);
// Pos goes past that tag. One pass: the name is compared where each "</" stands.
std::string_view SkipTo(std::string_view Text, size_t &Pos, std::string_view Name) {
  const size_t Start = Pos;
  for (size_t Search = Pos;;) {
    const size_t Lt = Text.find("</", Search);
    if (Lt == std::string_view::npos) {
      Pos = Text.size();
      return Text.substr(Start);
    }
    const size_t After = Lt + 2 + Name.size();
    if (After <= Text.size() && Lower(Text.substr(Lt + 2, Name.size())) == Name &&
        (After == Text.size() || !IsNameChar(Text[After]))) {
      const size_t Gt = Text.find('>', After);
      Pos = Gt == std::string_view::npos ? Text.size() : Gt + 1;
      return Text.substr(Start, Lt - Start);
    }
    Search = Lt + 2;
  }
}

} // namespace

std::string HelpMarkup(std::string_view Html) {
  std::string Body;
  std::string Title;
  TMarkupWriter Writer(Body);
  size_t Pos = 0;
  while (Pos < Html.size() && Body.size() < MaxHelpMarkup) {
    const size_t Lt = Html.find('<', Pos);
    const size_t TextEnd = Lt == std::string_view::npos ? Html.size() : Lt;
    AppendEscaped(Body, Html.substr(Pos, std::min(TextEnd - Pos, MaxHelpMarkup - Body.size())));
    Pos = TextEnd;
    if (Pos >= Html.size() || Body.size() >= MaxHelpMarkup)
      break;
    const char Next = Pos + 1 < Html.size() ? Html[Pos + 1] : '\0';
    if (Html.substr(Pos, 4) == "<!--") {
      const size_t End = Html.find("-->", Pos + 4);
      Pos = End == std::string_view::npos ? Html.size() : End + 3;
      continue;
    }
    if (Next == '!' || Next == '?') { // a declaration or a processing instruction
      const size_t End = Html.find('>', Pos);
      Pos = End == std::string_view::npos ? Html.size() : End + 1;
      continue;
    }
    if (std::isalpha(static_cast<unsigned char>(Next)) == 0 && Next != '/') {
      Body += "&lt;";
      ++Pos;
      continue;
    }
    const TTag Tag = ReadTag(Html, Pos);
    if (!Tag.Closing && (IsHidden(Tag.Name) || Tag.Name == "title")) {
      const std::string_view Content = SkipTo(Html, Pos, Tag.Name);
      if (Tag.Name == "title" && Title.empty())
        AppendEscaped(Title, Content.substr(0, 1024));
      continue;
    }
    const TElementRule *Rule = RuleOf(Tag.Name);
    if (Rule == nullptr)
      continue; // html, body, div, img and the rest: the tag goes, its content stays
    if (Tag.Closing)
      Writer.Close(Tag.Name);
    else
      Writer.Open(Tag, *Rule);
  }
  Writer.CloseAll();
  return "<html><head><title>" + Title + "</title></head><body>" + Body + "</body></html>";
}

} // namespace zelmora
