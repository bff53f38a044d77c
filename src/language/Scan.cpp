// Scan, the first pass: normalise, read and classify the tokens, check each against the one
// before it, count parentheses.
#include "language/ITParser.h"

#include "language/FuncOper.h"
#include "language/ItpUtils.h"

namespace zelmora {

namespace {

// The token just read, as a row of the predecessor checks.
enum TRow : uint8_t { rwOperand, rwSign, rwOperator, rwOpen, rwClose, rwComma, rwEnd };
// Its predecessor, as a column; signs count as operators.
enum TColumn : uint8_t { clStart, clNumber, clName, clOperator, clOpen, clClose, clComma };

// An entry that makes the "+" or "-" a sign before its operand.
constexpr uint8_t ckSign = 255;

// The status each pair raises (0: none). Where a parenthesis count decides instead (")" at the
// start, "," at the start, the end after "(" or ","), the entry is 0.
// clang-format off
constexpr uint8_t PredecessorChecks[7][7] = {
  //                start   number name  operator "("     ")"  ","
  /* operand  */ {  0,      5,     5,    0,       0,      5,   0      },
  /* "+" "-"  */ {  ckSign, 0,     0,    ckSign,  ckSign, 0,   ckSign },
  /* operator */ {  4,      0,     0,    4,       4,      0,   4      },
  /* "("      */ {  0,      5,     0,    0,       0,      4,   0      },
  /* ")"      */ {  0,      0,     0,    4,       4,      0,   4      },
  /* ","      */ {  0,      0,     0,    4,       4,      0,   4      },
  /* end      */ {  0,      0,     0,    4,       0,      0,   0      },
};
// clang-format on

bool IsSignText(const TToken &Token) { return Token.Text == "+" || Token.Text == "-"; }

TRow RowOf(const TToken &Token) {
  switch (Token.Kind) {
  case tkEnd:
    return rwEnd;
  case tkNumber:
  case tkName:
  case tkCallEnd:
    return rwOperand;
  case tkOperator:
    return IsSignText(Token) ? rwSign : rwOperator;
  case tkBracket:
    if (Token.Text == "(")
      return rwOpen;
    return Token.Text == ")" ? rwClose : rwComma;
  }
  return rwEnd;
}

// The predecessor of the first token is the empty start token, of kind tkEnd.
TColumn ColumnOf(const TToken &Token) {
  switch (Token.Kind) {
  case tkEnd:
    return clStart;
  case tkNumber:
    return clNumber;
  case tkName:
  case tkCallEnd:
    return clName;
  case tkOperator:
    return clOperator;
  case tkBracket:
    if (Token.Text == "(")
      return clOpen;
    return Token.Text == ")" ? clClose : clComma;
  }
  return clStart;
}

} // namespace

// A name token is an operator word, a known name with its registered count, or unknown
// (status 6, count ArgUnknownName). Operator words win over names. A placeholder stands for an
// operand: a known name without arguments.
static void ClassifyName(TToken &Token, int32_t &Status) {
  const std::string_view Name = Token.Text.View();
  if (Name == PlaceholderText) {
    Token.Arg = 0;
  } else if (IsOperatorWord(Name)) {
    Token.Kind = tkOperator;
  } else if (const TNameEntry *Entry = FindNameEntry(Name)) {
    Token.Arg = static_cast<uint8_t>(Entry->ArgCount & 0xFF);
  } else {
    Status = stUnknownName;
    Token.Arg = ArgUnknownName;
  }
}

// formula: token* end. "(" and ")" keep a count of open parentheses: a ")" that takes it below
// 0 raises 1, a "," while it is 0 or less raises 4, the end while it is above 0 raises 2. Every
// other check compares the token with its predecessor (PredecessorChecks).
void TExprParser::Scan(std::string_view Text) {
  ResetStatus();
  TokenCount = 0;
  char Buffer[MaxFormulaLength];
  // A text over MaxTextLength characters is refused before it is normalised: the normalisation
  // keeps at most 255 characters after a folded sign run, and would drop the rest without a word.
  const size_t Length = Text.size() > MaxTextLength ? SIZE_MAX : NormalizeFormula(Text, Buffer);
  if (Length > MaxFormulaLength) {
    // Positions are one byte: the end position after such a text would not fit.
    Status = stTooLong;
    ErrorPos = FatalPos = MaxFormulaLength + 1;
    return;
  }
  const std::string_view Normalized(Buffer, Length);

  uint8_t P = 1;
  int32_t OpenCount = 0;
  TColumn Predecessor = clStart;
  // Each token is read straight into its slot: the loop ends at the 60th, so a slot is always
  // free, and the record is never copied.
  do {
    TToken &Token = Tokens[TokenCount + 1];
    ReadToken(Token, Normalized, P);
    if (!IsFatal()) {
      if (Token.Kind == tkName)
        ClassifyName(Token, Status);
      const TRow Row = RowOf(Token);
      bool CheckPredecessor = true;
      if (Row == rwOpen) {
        ++OpenCount;
      } else if (Row == rwClose && --OpenCount < 0) {
        Status = stExpectedOpen;
        CheckPredecessor = false;
      } else if (Row == rwComma && OpenCount <= 0) {
        Status = stExpectedOperand;
      } else if (Row == rwEnd && OpenCount > 0) {
        Status = stExpectedClose;
        CheckPredecessor = false;
      }
      if (CheckPredecessor) {
        const uint8_t Check = PredecessorChecks[Row][Predecessor];
        if (Check == ckSign) {
          Token.Arg = 1;
        } else if (Check != 0) {
          Status = Check;
          if (Row == rwEnd)
            ErrorPos = FatalPos = P; // the position after the text
        }
      }
    }
    ++TokenCount;
    Predecessor = ColumnOf(Token);
    if (TokenCount == MaxItems) {
      Status = stTooComplex;
      FatalPos = static_cast<uint8_t>(P - 1); // whatever this token raised before
    }
    if (Status != stOk && ErrorPos == 0)
      ErrorPos = static_cast<uint8_t>(P - 1);
    if (IsFatal() && FatalPos == 0)
      FatalPos = static_cast<uint8_t>(P - 1);
  } while (!IsFatal() && Tokens[TokenCount].Kind != tkEnd);
}

} // namespace zelmora
