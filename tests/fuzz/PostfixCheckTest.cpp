// Tests of the postfix stack check: what it accepts, and each way postfix can be broken.
#include "PostfixCheck.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace zelmora;

namespace {

/// Postfix written as in the translator's worked examples: a name with its count in brackets
/// ('SIN[1]'), a call end as END with its count ('END[1]'), a sign with a trailing u ('-u'),
/// '(' for a bracket item, '?' for an item of kind 9, numbers and operators as they stand.
/// The end item follows unless the text ends with '...'.
std::vector<TPostfixItem> Postfix(const std::string &Text) {
  std::vector<TPostfixItem> Items;
  std::istringstream Words(Text);
  bool Ended = true;
  for (std::string Word; Words >> Word;) {
    TPostfixItem Item;
    const size_t Open = Word.find('[');
    if (Word == "...") {
      Ended = false;
      continue;
    }
    if (Open != std::string::npos) {
      Item.Arg = static_cast<uint8_t>(std::stoi(Word.substr(Open + 1)));
      Word.resize(Open);
      Item.Kind = Word == "END" ? tkCallEnd : tkName;
    } else if (Word == "(") {
      Item.Kind = tkBracket;
    } else if (Word == "?") {
      Item.Kind = static_cast<TTokenKind>(9);
    } else if (Word[0] >= '0' && Word[0] <= '9') {
      Item.Kind = tkNumber;
    } else {
      Item.Kind = tkOperator;
      if (Word.size() > 1 && Word.back() == 'u') {
        Item.Arg = 1;
        Word.pop_back();
      }
    }
    if (Item.Kind != tkCallEnd)
      Item.Text.Assign(Word);
    Items.push_back(Item);
  }
  if (Ended)
    Items.push_back({});
  return Items;
}

TEST(PostfixCheckTest, AcceptsWhatTheTranslatorMakes) {
  for (const char *Text : {
           "",
           "SIN[1] X[0] END[0] END[1] 1 +",
           "X[0] END[0] 2 -u *",
           "2 3 -u -",
           "SQRT[1] SQR[1] X[0] END[0] END[1] 1 + END[1] 2 /",
           "X[0] END[0] 2 SHL 1 +",
           "SIN[2] X[0] END[0] X[0] END[0] END[2]",
           "SIN[0] END[0]",
       }) {
    SCOPED_TRACE(Text);
    EXPECT_EQ(CheckPostfix(Postfix(Text)), "");
  }
}

TEST(PostfixCheckTest, RefusesBrokenPostfix) {
  struct TCase {
    const char *Text;
    const char *Wrong;
  };
  const TCase Cases[] = {
      {"1 +", "an operator misses an operand"},
      {"-u", "an operator misses an operand"},
      {"SIN[1] X[0] END[0] +", "an operator misses an operand"},
      {"X[0] END[0] -u 2", "items are left over at the end"},
      {"SIN[1]", "items are left over at the end"},
      {"SIN[1] END[1]", "a call end misses an argument"},
      {"1 END[1]", "a call end finds no name"},
      {"END[0]", "a call end finds no name"},
      {"SIN[2] X[0] END[0] END[1]", "a call end's count differs from its name's"},
      {"1 ( +", "a bracket reached the postfix"},
      {"1 ?", "an item of unknown kind"},
      {"1 ...", "no end item"},
      {"...", "no end item"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Text);
    EXPECT_EQ(CheckPostfix(Postfix(Case.Text)), Case.Wrong);
  }
}

TEST(PostfixCheckTest, StopsAtTheFirstEndItem) {
  std::vector<TPostfixItem> Items = Postfix("1");
  const std::vector<TPostfixItem> After = Postfix("+ ( ? ...");
  Items.insert(Items.end(), After.begin(), After.end());
  EXPECT_EQ(CheckPostfix(Items), "");
}

} // namespace
