// Tests of the json format's tree: golden trees with the character-cell defaults.
#include "render/Golden.h"

#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "platform/RecordingCanvas.h"
#include "render/JsonWriter.h"
#include "render/TreeJson.h"
#include "typeset/GDIRepr.h"
#include "typeset/GrafRepr.h"
#include "typeset/TextElements.h"

#include <nlohmann/json.hpp>

using namespace zelmora;

namespace {

nlohmann::ordered_json Tree(std::string_view Formula) {
  TExprParser Parser;
  TranslateFormula(Parser, Formula);
  std::string Text;
  TJsonWriter Json(Text);
  WriteTree(Json, Parser);
  return nlohmann::ordered_json::parse(Text);
}

/// What WriteBuiltTree writes of a hand-built \p Root.
nlohmann::json BuiltTree(const TElement &Root) {
  std::string Text;
  TJsonWriter Json(Text);
  WriteBuiltTree(Json, Root);
  return nlohmann::json::parse(Text);
}

} // namespace

class TreeJsonTest : public testing::Test {
protected:
  const TNameTablesScope Tables{"", "X A B C"};
};

TEST_F(TreeJsonTest, GoldenTrees) {
  struct TCase {
    const char *Name;
    const char *Formula;
  } const Cases[] = {
      {"sum-of-call", "sin(x)+1"},         {"fraction", "1/2"},
      {"square-of-sum", "sqr(x+1)"},       {"right-operand-in-parentheses", "a-(b-c)"},
      {"root-and-bars", "sqrt(x)*abs(x)"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Formula);
    ExpectGolden(std::string(ZELMORA_FIXTURES) + "/json/" + Case.Name + ".json",
                 Tree(Case.Formula).dump(2) + "\n");
  }
}

// The tree is the formula's element as the builder leaves it under its root.
TEST_F(TreeJsonTest, TheFormulasElementAtTheOrigin) {
  const auto Json = Tree("sin(x)");
  EXPECT_EQ(Json["type"], "TCallElement");
  EXPECT_EQ(Json["text"], "function call");
  EXPECT_EQ(Json["x"], 0);
  EXPECT_EQ(Json["width"], 6);
  EXPECT_EQ(Json["height"], 1);
}

TEST_F(TreeJsonTest, NullWhenNothingWasBuilt) {
  EXPECT_TRUE(Tree("").is_null()) << "an empty formula has no element";
  EXPECT_TRUE(Tree("(x").is_null()) << "a fatal status builds nothing";
}

// Unknown names (status 6) are built and drawn all the same.
TEST_F(TreeJsonTest, BuiltForANonFatalStatus) {
  const auto Json = Tree("foo(x)");
  EXPECT_EQ(Json["type"], "TCallElement");
}

TEST(TreeJsonRootTest, SeveralElementsLeftUnderTheRootAreAllWritten) {
  TOwned<TElement> Root(new TElement);
  for (const char *Text : {"1", "2"}) {
    auto *Leaf = new TElement;
    Leaf->Text = Text;
    Root->Insert(Leaf);
  }
  const auto Parsed = BuiltTree(*Root);
  EXPECT_EQ(Parsed["type"], "TElement");
  ASSERT_EQ(Parsed["children"].size(), 2U);
  EXPECT_EQ(Parsed["children"][1]["text"], "2");
}

// The type is the element's own class, also for the kinds the golden trees lack: a canvas
// root and the separator of an argument list.
TEST(TreeJsonRootTest, TypeIsTheElementsClass) {
  TRecordingCanvas Canvas;
  TOwned<TGDIRepr> Root(new TGDIRepr(&Canvas));
  Root->Insert(new TNumberElement("1"));
  Root->Insert(new TSeparatorElement);
  const auto Parsed = BuiltTree(*Root);
  EXPECT_EQ(Parsed["type"], "TGDIRepr");
  ASSERT_EQ(Parsed["children"].size(), 2U);
  EXPECT_EQ(Parsed["children"][0]["type"], "TNumberElement");
  EXPECT_EQ(Parsed["children"][1]["type"], "TSeparatorElement");
}

// Element texts are bytes: whatever a hand-built tree holds, the line stays valid JSON.
TEST(TreeJsonTextTest, TextsAreEscapedAsBytes) {
  TOwned<TElement> Root(new TElement);
  auto *Leaf = new TElement;
  Leaf->Text = "a\"b\\\xC0";
  Root->Insert(Leaf);
  std::string Element;
  AppendElement(Element, *Root);
  std::string Text;
  TJsonWriter Json(Text);
  Json.BeginArray();
  Json.Raw("1");
  Json.Raw(Element);
  Json.EndArray();
  const auto Parsed = nlohmann::json::parse(Text);
  EXPECT_EQ(Parsed[0], 1);
  EXPECT_EQ(Parsed[1]["children"][0]["text"], "a\"b\\\u00C0");
}
