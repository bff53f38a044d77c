// Tests of export/MathMl: the table's MathML exactly, every output well-formed (read back by
// libxml2) and made of presentation-MathML elements nested as MathML allows, the annotation.
#include "export/MathMl.h"

#include "export/ExportFixture.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>

using namespace zelmora;
using namespace zelmora::test;

namespace {

/// A presentation element and how many element children it takes: -1 any number, 0 for a
/// token element (text only), otherwise exactly that many.
struct TElementRule {
  std::string_view Name;
  int Children;
};

// Names are unique here, so the scan in CheckPresentation, which goes on after a match, still ends
// with one definite row. The 0 of mspace and mglyph bars child elements as for the other tokens,
// but these two may also be empty.
constexpr TElementRule PresentationElements[] = {
    {"mi", 0},       {"mn", 0},        {"mo", 0},         {"mtext", 0},          {"ms", 0},
    {"mspace", 0},   {"mglyph", 0},    {"mrow", -1},      {"mfrac", 2},          {"msqrt", -1},
    {"mroot", 2},    {"mstyle", -1},   {"merror", -1},    {"mpadded", -1},       {"mphantom", -1},
    {"mfenced", -1}, {"menclose", -1}, {"msub", 2},       {"msup", 2},           {"msubsup", 3},
    {"munder", 2},   {"mover", 2},     {"munderover", 3}, {"mmultiscripts", -1}, {"mtable", -1},
    {"mtr", -1},     {"mtd", -1},      {"maction", -1},
};

/// The attributes the exporter may write, with the values MathML allows for them.
struct TAttributeRule {
  std::string_view Element, Attribute;
  // The list does not own its strings' array. That array lives as long as the table because the
  // rows are initialized in place; a list assigned later from a temporary one would dangle.
  std::initializer_list<std::string_view> Values;
};

// One element may have several rows, as mo has, so a lookup must not stop at the first row with
// the element's name. xmlns needs no row: libxml2 keeps namespace declarations apart from a node's
// properties.
const TAttributeRule Attributes[] = {
    {"math", "display", {"block", "inline"}},   {"mi", "mathvariant", {"normal", "italic"}},
    {"mo", "stretchy", {"true", "false"}},      {"mo", "separator", {"true", "false"}},
    {"annotation", "encoding", {"text/plain"}},
};

// The local name without a prefix, so callers that care about the namespace compare it separately.
std::string NameOf(const xmlNode *N) { return reinterpret_cast<const char *>(N->name); }

// libxml2 returns a newly allocated copy that the caller must free, hence the copy into S before
// xmlFree. For an element the text of its descendants is joined, with character references already
// resolved to UTF-8.
std::string ContentOf(const xmlNode *N) {
  xmlChar *Text = xmlNodeGetContent(N);
  std::string S = Text != nullptr ? reinterpret_cast<const char *>(Text) : "";
  xmlFree(Text);
  return S;
}

// Returns the first attribute that matches no row, by element, name and value together. An absent
// attribute is no fault, so an element without attributes passes.
std::string CheckAttributes(const xmlNode *N) {
  for (const xmlAttr *A = N->properties; A != nullptr; A = A->next) {
    const std::string Name = reinterpret_cast<const char *>(A->name);
    // xmlAttr begins with the same fields as xmlNode, its type among them, which lets
    // xmlNodeGetContent take an attribute through this cast.
    const std::string Value = ContentOf(reinterpret_cast<const xmlNode *>(A));
    bool Known = false;
    for (const TAttributeRule &Rule : Attributes)
      if (Rule.Element == NameOf(N) && Rule.Attribute == Name)
        for (const std::string_view V : Rule.Values)
          Known = Known || V == Value;
    if (!Known)
      return "attribute " + Name + "=\"" + Value + "\" on <" + NameOf(N) + ">";
  }
  return "";
}

bool IsBlank(const xmlNode *N) {
  for (const char C : ContentOf(N))
    if (C != ' ' && C != '\t' && C != '\n' && C != '\r')
      return false;
  return true;
}

// Presentation markup: known names in the MathML namespace, children as each element takes
// them, text only inside token elements. An empty string when all is well.
std::string CheckPresentation(const xmlNode *N) {
  const TElementRule *Rule = nullptr;
  for (const TElementRule &R : PresentationElements)
    if (R.Name == NameOf(N))
      Rule = &R;
  if (Rule == nullptr)
    return "<" + NameOf(N) + "> is no presentation element";
  if (N->ns == nullptr ||
      std::string_view(reinterpret_cast<const char *>(N->ns->href)) != MathMlNamespace)
    return "<" + NameOf(N) + "> outside the MathML namespace";
  if (std::string Fault = CheckAttributes(N); !Fault.empty())
    return Fault;
  int Elements = 0;
  // Faults come out depth first: a child's own fault is returned before this element's child count
  // is judged. <mfrac><mn>1</mn></mfrac> passes its mn, leaves Elements at 1 and fails only below,
  // against the 2 of its row.
  for (const xmlNode *C = N->children; C != nullptr; C = C->next) {
    if (C->type == XML_ELEMENT_NODE) {
      // Tested before the recursion, so that the message names the token as well as the child,
      // even if the child is valid by itself.
      if (Rule->Children == 0)
        return "<" + NameOf(C) + "> inside the token <" + NameOf(N) + ">";
      ++Elements;
      if (std::string Fault = CheckPresentation(C); !Fault.empty())
        return Fault;
    } else if (C->type == XML_TEXT_NODE && Rule->Children != 0 && !IsBlank(C)) {
      return "text inside <" + NameOf(N) + ">";
    }
  }
  // Only a wholly empty token fails; white space counts as content here.
  if (Rule->Children == 0 && Rule->Name != "mspace" && Rule->Name != "mglyph" &&
      ContentOf(N).empty())
    return "empty <" + NameOf(N) + ">";
  // Rows with -1 skip the count, and rows with 0 have already refused a child in the loop.
  if (Rule->Children > 0 && Elements != Rule->Children)
    return "<" + NameOf(N) + "> with " + std::to_string(Elements) + " children";
  return "";
}

// The pointers belong to the document and are valid only while its TDoc lives. Text between the
// elements is left out.
std::vector<const xmlNode *> ElementChildren(const xmlNode *N) {
  std::vector<const xmlNode *> Children;
  for (const xmlNode *C = N->children; C != nullptr; C = C->next)
    if (C->type == XML_ELEMENT_NODE)
      Children.push_back(C);
  return Children;
}

struct TDocFree {
  void operator()(xmlDoc *Doc) const { xmlFreeDoc(Doc); }
};
using TDoc = std::unique_ptr<xmlDoc, TDocFree>;

// Without a recovery option libxml2 gives null for text that is not well-formed, which CheckMathMl
// relies on. Messages are silenced because some tests pass broken markup on purpose; "formula.mml"
// merely labels the document.
TDoc Parse(const std::string &Xml) {
  return TDoc(xmlReadMemory(Xml.data(), static_cast<int>(Xml.size()), "formula.mml", nullptr,
                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

/// Checks one <math> document: well-formed, one <semantics> with a presentation element and
/// the plain-text annotation; [out] \p Annotation its text in UTF-8. Empty when all is well.
std::string CheckMathMl(const std::string &Xml, std::string &Annotation) {
  // Doc has to stay alive to the end of the function, since Math, Top and Parts point into it.
  const TDoc Doc = Parse(Xml);
  if (!Doc)
    return "not well-formed";
  const xmlNode *Math = xmlDocGetRootElement(Doc.get());
  if (NameOf(Math) != "math" || Math->ns == nullptr ||
      std::string_view(reinterpret_cast<const char *>(Math->ns->href)) != MathMlNamespace)
    return "the root is no <math> of MathML";
  if (std::string Fault = CheckAttributes(Math); !Fault.empty())
    return Fault;
  const auto Top = ElementChildren(Math);
  if (Top.size() != 1 || NameOf(Top[0]) != "semantics")
    return "<math> holds no single <semantics>";
  const auto Parts = ElementChildren(Top[0]);
  if (Parts.size() != 2 || NameOf(Parts[1]) != "annotation")
    return "<semantics> without a presentation and an annotation";
  if (std::string Fault = CheckAttributes(Parts[1]); !Fault.empty())
    return Fault;
  if (!ElementChildren(Parts[1]).empty())
    return "markup inside the annotation";
  // Set before the presentation is checked, so a fault in the presentation still leaves the text
  // filled in; the earlier returns leave the caller's string untouched.
  Annotation = ContentOf(Parts[1]);
  return CheckPresentation(Parts[0]);
}

// Joins its arguments without escaping them, so an annotation passed here must not need any; the
// formulas of ExportCases contain no "<" or "&".
std::string Document(std::string_view Presentation, std::string_view Annotation) {
  return std::string("<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">"
                     "<semantics>") +
         std::string(Presentation) + "<annotation encoding=\"text/plain\">" +
         std::string(Annotation) + "</annotation></semantics></math>";
}

} // namespace

TEST(MathMlTest, FormulasAsDrawn) {
  const TExportNames Names;
  for (const TExportCase &Case : ExportCases) {
    SCOPED_TRACE(Case.Formula);
    ForEachLayout(Case.Formula, [&](int32_t, const TElement &Root) {
      // A failed ASSERT leaves only this call of the lambda; the other layout and the remaining
      // formulas still run.
      ASSERT_EQ(Root.Count, 1);
      const std::string Xml = MathMlOf(Root, Case.Formula);
      EXPECT_EQ(Xml, Document(Case.MathMl, Case.Formula));
      std::string Annotation;
      // As Xml should equal the table's entry, this also catches an entry that is itself invalid
      // MathML.
      EXPECT_EQ(CheckMathMl(Xml, Annotation), "");
      EXPECT_EQ(Annotation, Case.Formula);
    });
  }
}

// The check above must be able to fail: each of these breaks one rule.
TEST(MathMlTest, TheCheckFindsBrokenMarkup) {
  const struct {
    std::string Xml;
    const char *Fault;
  } Cases[] = {
      {Document("<mfrac><mn>1</mn></mfrac>", "1"), "<mfrac> with 1 children"},
      {Document("<msup><mi>x</mi><mn>2</mn><mn>3</mn></msup>", "x"), "<msup> with 3 children"},
      {Document("<mi><mn>1</mn></mi>", "1"), "<mn> inside the token <mi>"},
      {Document("<mrow>1</mrow>", "1"), "text inside <mrow>"},
      {Document("<mfoo/>", "1"), "<mfoo> is no presentation element"},
      {Document("<mn/>", "1"), "empty <mn>"},
      {Document("<mi mathvariant=\"bogus\">x</mi>", "x"),
       "attribute mathvariant=\"bogus\" on <mi>"},
      {Document("<mrow><mi>x</mi>", "x"), "not well-formed"},
      {Document("<mi>&bogus;</mi>", "x"), "not well-formed"},
      {"<math><semantics><mi>x</mi><annotation encoding=\"text/plain\">x</annotation>"
       "</semantics></math>",
       "the root is no <math> of MathML"},
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Xml);
    std::string Annotation;
    EXPECT_EQ(CheckMathMl(Case.Xml, Annotation), Case.Fault);
  }
}

// The annotation carries any text back unchanged, except what XML cannot hold at all; the
// output stays one line of ASCII.
TEST(MathMlTest, AnnotationEscapesEveryOddByte) {
  const TExportNames Names;
  const struct {
    // A std::string, because one row holds a NUL byte and needs its explicit length of 3; a plain
    // literal would end before it.
    std::string Text;
    std::string ReadBack; // UTF-8
  } Cases[] = {
      {"a<b&c>\"d'", "a<b&c>\"d'"},
      {"\t\n\r", "\t\n\r"},
      {std::string("\x01\x1F\0", 3), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\x7F", "\x7F"},
      {"\xC0\xFF\xA8", "\xD0\x90\xD1\x8F\xD0\x81"}, // А я Ё
      {"\x98\x88", "\xC2\x98\xE2\x82\xAC"},         // unassigned, the euro sign
      {"]]>&amp;", "]]>&amp;"},
  };
  ForEachLayout("x", [&](int32_t, const TElement &Root) {
    for (const auto &Case : Cases) {
      SCOPED_TRACE(Case.Text);
      const std::string Xml = MathMlOf(Root, Case.Text);
      // Whether char is signed or not, a byte from 0x80 up fails one of the two bounds. Line
      // breaks and 0x7F fail too, so they must be written as character references.
      for (const char C : Xml)
        ASSERT_TRUE(C >= 0x20 && C < 0x7F) << "byte " << int(static_cast<unsigned char>(C));
      std::string Annotation;
      EXPECT_EQ(CheckMathMl(Xml, Annotation), "");
      // A raw carriage return would be read back as a line feed, so the "\t\n\r" row holds only if
      // it was written as a reference. Likewise "&amp;" returns whole only if its "&" was escaped
      // again.
      EXPECT_EQ(Annotation, Case.ReadBack);
    }
  });
}

TEST(MathMlTest, XmlEscaping) {
  std::string Out;
  // The length 15 keeps the NUL, the tenth character, and what follows it. 0x02 and NUL become
  // U+FFFD as XML cannot hold them, while 0x7F and 0x98 keep their numbers and 0xC0 is mapped to
  // U+0410.
  AppendXmlEscaped(Out, std::string_view("<&>\"'\t\n\r\x02\0\x7F\xC0\x98 z", 15));
  EXPECT_EQ(Out, "&lt;&amp;&gt;&quot;'&#x9;&#xA;&#xD;&#xFFFD;&#xFFFD;&#x7F;&#x410;&#x98; z");
}

TEST(MathMlTest, NoElementNoDocument) {
  TElement Root;
  // With no element under the root the result is empty altogether, although an annotation text is
  // given.
  EXPECT_EQ(MathMlOf(Root, "x"), "");
  Root.Done();
}
