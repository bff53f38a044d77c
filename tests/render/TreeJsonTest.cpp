// Tests of the json format's tree: golden trees with the character-cell defaults.
#include "render/Golden.h"

#include "render/JsonWriter.h"
#include "render/TreeJson.h"
#include "typeset/GrafRepr.h"

#include <nlohmann/json.hpp>

using namespace zelmora;

namespace {

nlohmann::ordered_json Tree(std::string_view Formula) {
  TExprParser Parser;
  Translate(Parser, Formula);
  std::string Text;
  TJsonWriter Json(Text);
  WriteTree(Json, Parser);
  return nlohmann::ordered_json::parse(Text);
}

} // namespace

class TreeJsonTest : public TNameTablesTest {};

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

TEST_F(TreeJsonTest, TheRootOfAnEmptyFormulaHasNoChildren) {
  const auto Json = Tree("");
  EXPECT_EQ(Json["type"], "TElement");
  EXPECT_TRUE(Json["children"].empty());
}

TEST_F(TreeJsonTest, NullWhenTheStatusIsFatal) { EXPECT_TRUE(Tree("(x").is_null()); }

// Unknown names (status 6) are built and drawn all the same.
TEST_F(TreeJsonTest, BuiltForANonFatalStatus) {
  const auto Json = Tree("foo(x)");
  ASSERT_EQ(Json["children"].size(), 1U);
  EXPECT_EQ(Json["children"][0]["type"], "TCallElement");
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
