// Unicode formula text to the language, in two passes: each character to its bytes, with
// markers for √, ², and the bars once paired; then the markers to SQRT, SQR and ABS with the
// extents of their operands.
#include "language/UnicodeFormula.h"

#include "language/CodePoint.h"
#include "platform/Windows1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace zelmora {

namespace {

// Markers of the first pass; the input's own control characters never reach it as themselves.
constexpr char mkRoot = '\x01';
constexpr char mkSquare = '\x02';
constexpr char mkAbsOpen = '\x03';
constexpr char mkAbsClose = '\x04';
constexpr size_t None = static_cast<size_t>(-1);

const std::string MessageUnpairedBars = "Знаки «|» не составляют пар: текст не вставлен";
const std::string MessageTooLong = "Текст слишком длинный для формулы: он не вставлен";

std::string Utf8Of(char32_t Code) {
  std::string Out;
  if (Code <= 0xFFFF) {
    AppendUtf8(Out, static_cast<char16_t>(Code));
  } else {
    Out.push_back(static_cast<char>(0xF0 | (Code >> 18)));
    Out.push_back(static_cast<char>(0x80 | ((Code >> 12) & 0x3F)));
    Out.push_back(static_cast<char>(0x80 | ((Code >> 6) & 0x3F)));
    Out.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
  }
  return Out;
}

struct TSymbol {
  char32_t Code;
  const char *To;
};

// Characters that stand for one of the language's own.
constexpr std::array<TSymbol, 21> Symbols = {{
    {0x2212, "-"}, {0x2010, "-"}, {0x2011, "-"}, {0x2012, "-"}, {0x2013, "-"}, {0x2014, "-"},
    {0x2015, "-"}, {0xFE63, "-"}, {0xFF0D, "-"}, {0x00B7, "*"}, {0x22C5, "*"}, {0x00D7, "*"},
    {0x2219, "*"}, {0x2217, "*"}, {0x00F7, "/"}, {0x2215, "/"}, {0x2044, "/"}, {0xFF0B, "+"},
    {0xFF08, "("}, {0xFF09, ")"}, {0xFF0C, ","},
}};

struct TFraction {
  char32_t Code;
  const char *Numerator;
  const char *Denominator;
};

constexpr std::array<TFraction, 19> Fractions = {{
    {0x00BD, "1", "2"}, {0x2153, "1", "3"},  {0x2154, "2", "3"}, {0x00BC, "1", "4"},
    {0x00BE, "3", "4"}, {0x2155, "1", "5"},  {0x2156, "2", "5"}, {0x2157, "3", "5"},
    {0x2158, "4", "5"}, {0x2159, "1", "6"},  {0x215A, "5", "6"}, {0x2150, "1", "7"},
    {0x215B, "1", "8"}, {0x215C, "3", "8"},  {0x215D, "5", "8"}, {0x215E, "7", "8"},
    {0x2151, "1", "9"}, {0x2152, "1", "10"}, {0x2189, "0", "3"},
}};

bool IsVisibleBlank(char32_t C) {
  return C == 0x00A0 || (C >= 0x2000 && C <= 0x200A) || C == 0x202F || C == 0x205F || C == 0x3000 ||
         C == 0x1680 || C == '\t';
}

bool IsInvisible(char32_t C) { return C == 0x200B || C == 0x2060 || C == 0xFEFF || C == 0x00AD; }

bool IsCyrillicLetter(char32_t C) {
  return (C >= 0x0410 && C <= 0x044F) || C == 0x0401 || C == 0x0451;
}

// The Latin letter a Cyrillic one looks like, or 0.
char LatinLookAlike(char32_t C) {
  static constexpr std::array<std::pair<char16_t, char>, 24> Pairs = {{
      {u'а', 'a'}, {u'в', 'b'}, {u'е', 'e'}, {u'к', 'k'}, {u'м', 'm'}, {u'н', 'h'},
      {u'о', 'o'}, {u'р', 'p'}, {u'с', 'c'}, {u'т', 't'}, {u'у', 'y'}, {u'х', 'x'},
      {u'А', 'A'}, {u'В', 'B'}, {u'Е', 'E'}, {u'К', 'K'}, {u'М', 'M'}, {u'Н', 'H'},
      {u'О', 'O'}, {u'Р', 'P'}, {u'С', 'C'}, {u'Т', 'T'}, {u'У', 'Y'}, {u'Х', 'X'},
  }};
  for (const auto &[Cyrillic, Latin] : Pairs)
    if (Cyrillic == C)
      return Latin;
  return 0;
}

bool IsNameChar(char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_';
}
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
// A character that ends an operand in the formula text.
bool EndsOperand(char C) {
  return IsNameChar(C) || C == '.' || C == ')' || C == mkAbsClose || C == mkSquare;
}
// A character that starts one.
bool StartsOperand(char C) { return IsNameChar(C) || C == '(' || C == mkRoot || C == mkAbsOpen; }

class TConverter {
public:
  explicit TConverter(std::string_view Utf8) : FUtf8(Utf8) {}

  TUnicodeFormula Run() {
    if (FUtf8.size() > MaxUnicodeFormula)
      return Refuse(MessageTooLong);
    Characters();
    if (!PairBars())
      return Refuse(MessageUnpairedBars);
    Operands();
    return {std::move(FOut), std::move(FChanges), {}};
  }

private:
  TUnicodeFormula Refuse(const std::string &Message) { return {{}, std::move(FChanges), Message}; }

  void Note(std::string From, std::string To, bool Lost = false) {
    TUnicodeChange Change{std::move(From), std::move(To), Lost};
    if (std::find(FChanges.begin(), FChanges.end(), Change) == FChanges.end())
      FChanges.push_back(std::move(Change));
  }

  // An operand the conversion writes (PI, a fraction): joined by "*" to one beside it.
  void PutOperand(const std::string &Text) {
    if (!FFirst.empty() && EndsOperand(FFirst.back()))
      FFirst.push_back('*');
    FFirst += Text;
    FJoinNext = true;
  }

  void Put(char C) {
    if (FJoinNext && StartsOperand(C))
      FFirst.push_back('*');
    FJoinNext = false;
    FFirst.push_back(C);
  }

  // A vulgar fraction; after a number of its own (not the digits of a name) a mixed number.
  void PutFraction(const TFraction &F) {
    size_t Start = FFirst.size();
    while (Start > 0 && (IsDigit(FFirst[Start - 1]) || FFirst[Start - 1] == '.'))
      --Start;
    const bool Mixed = Start < FFirst.size() && IsDigit(FFirst[Start]) &&
                       (Start == 0 || !IsNameChar(FFirst[Start - 1]));
    const std::string Quotient = std::string(F.Numerator) + "/" + F.Denominator;
    if (Mixed) {
      const std::string Whole = FFirst.substr(Start);
      FFirst.resize(Start);
      PutOperand("(" + Whole + "+" + Quotient + ")");
    } else {
      PutOperand("(" + Quotient + ")");
    }
  }

  // A run of letters: Latin with the look-alikes, unless a Cyrillic letter of its own is in it.
  void PutWord(size_t &Pos) {
    std::vector<char32_t> Word;
    bool Convertible = true;
    size_t End = Pos;
    while (End < FUtf8.size()) {
      size_t Next = End;
      const char32_t C = NextCodePoint(FUtf8, Next);
      const bool Latin = C < 0x80 && IsNameChar(static_cast<char>(C));
      if (!Latin && !IsCyrillicLetter(C))
        break;
      if (!Latin && LatinLookAlike(C) == 0)
        Convertible = false;
      Word.push_back(C);
      End = Next;
    }
    for (const char32_t C : Word) {
      const char Latin = C < 0x80 ? static_cast<char>(C) : LatinLookAlike(C);
      if (C >= 0x80 && Convertible) {
        Note(Utf8Of(C), std::string(1, Latin));
        Put(Latin);
      } else {
        Put(C < 0x80 ? static_cast<char>(C) : Byte1251Of(static_cast<char16_t>(C), '?'));
      }
    }
    Pos = End;
  }

  // First pass: every character to its bytes or a marker.
  void Characters() {
    size_t Pos = 0;
    while (Pos < FUtf8.size()) {
      size_t Next = Pos;
      const char32_t C = NextCodePoint(FUtf8, Next);
      if ((C < 0x80 && IsNameChar(static_cast<char>(C))) || IsCyrillicLetter(C)) {
        PutWord(Pos);
        continue;
      }
      Pos = Next;
      Character(C);
    }
  }

  void Character(char32_t C) {
    const auto Symbol =
        std::find_if(Symbols.begin(), Symbols.end(), [C](const TSymbol &S) { return S.Code == C; });
    const auto Fraction = std::find_if(Fractions.begin(), Fractions.end(),
                                       [C](const TFraction &F) { return F.Code == C; });
    if (Symbol != Symbols.end()) {
      Note(Utf8Of(C), Symbol->To);
      Put(Symbol->To[0]);
    } else if (Fraction != Fractions.end()) {
      Note(Utf8Of(C), std::string("(") + Fraction->Numerator + "/" + Fraction->Denominator + ")");
      PutFraction(*Fraction);
    } else if (C == 0x03C0) {
      Note(Utf8Of(C), "PI");
      PutOperand("PI");
    } else if (C == 0x221A) {
      Put(mkRoot);
    } else if (C == 0x00B2) {
      FJoinNext = !FFirst.empty() && EndsOperand(FFirst.back());
      FFirst.push_back(mkSquare);
    } else if (IsVisibleBlank(C)) {
      if (C != '\t')
        Note(Utf8Of(C), " ");
      Put(' ');
    } else if (IsInvisible(C)) {
      Note(Utf8Of(C), "", true);
    } else if (C < 0x20 || C == 0x7F || C > 0xFFFF) {
      Note(Utf8Of(C), "?", true);
      Put('?');
    } else {
      const char Byte = Byte1251Of(static_cast<char16_t>(C), '\0');
      if (Byte == '\0')
        Note(Utf8Of(C), "?", true);
      Put(Byte == '\0' ? '?' : Byte);
    }
  }

  // A bar closes the innermost open one when it follows an operand at the same depth of
  // parentheses, and opens one otherwise; false when they do not pair up.
  bool PairBars() {
    struct TOpen {
      size_t Pos;
      int Depth;
    };
    std::vector<TOpen> Open;
    int Depth = 0;
    char Before = '\0'; // the last character that is not a blank
    for (size_t I = 0; I < FFirst.size(); ++I) {
      char &C = FFirst[I];
      if (C == '(')
        ++Depth;
      else if (C == ')')
        --Depth;
      if (C == '|') {
        if (!Open.empty() && EndsOperand(Before)) {
          if (Open.back().Depth != Depth)
            return false;
          Open.pop_back();
          C = mkAbsClose;
        } else {
          Open.push_back({I, Depth});
          C = mkAbsOpen;
        }
      }
      if (C != ' ')
        Before = C;
    }
    if (!Open.empty())
      return false;
    if (FFirst.find(mkAbsOpen) != std::string::npos)
      Note("|...|", "ABS(...)");
    return true;
  }

  // The partner of every "(" and opening bar, and of every ")" and closing bar.
  std::vector<size_t> Partners() const {
    std::vector<size_t> Partner(FFirst.size(), None);
    std::vector<size_t> Open;
    for (size_t I = 0; I < FFirst.size(); ++I) {
      const char C = FFirst[I];
      if (C == '(' || C == mkAbsOpen) {
        Open.push_back(I);
      } else if ((C == ')' || C == mkAbsClose) && !Open.empty()) {
        const bool Bar = FFirst[Open.back()] == mkAbsOpen;
        if (Bar != (C == mkAbsClose))
          continue; // a bar's pairs are kept at one depth, so this is a stray ")"
        Partner[I] = Open.back();
        Partner[Open.back()] = I;
        Open.pop_back();
      }
    }
    return Partner;
  }

  // Where the operand that starts at \p Pos ends (one past it), or None.
  size_t OperandEnd(size_t Pos, const std::vector<size_t> &Partner,
                    const std::vector<size_t> &RootEnd) const {
    const size_t Size = FFirst.size();
    if (Pos >= Size)
      return None;
    size_t End = None;
    const char C = FFirst[Pos];
    if (C == mkRoot) {
      End = RootEnd[Pos];
    } else if (C == '(' || C == mkAbsOpen) {
      End = Partner[Pos] == None ? None : Partner[Pos] + 1;
    } else if (IsDigit(C)) {
      End = Pos;
      while (End < Size && (IsDigit(FFirst[End]) || FFirst[End] == '.'))
        ++End;
    } else if (IsNameChar(C)) {
      End = Pos;
      while (End < Size && IsNameChar(FFirst[End]))
        ++End;
      if (End < Size && FFirst[End] == '(' && Partner[End] != None)
        End = Partner[End] + 1;
    }
    while (End != None && End < Size && FFirst[End] == mkSquare)
      ++End;
    return End;
  }

  // Where the operand that ends the text written so far starts, or None.
  size_t LastOperandStart() const {
    size_t Start = FOut.size();
    if (Start == 0)
      return None;
    if (FOut.back() == ')') {
      int Depth = 0;
      do {
        --Start;
        if (FOut[Start] == ')')
          ++Depth;
        else if (FOut[Start] == '(')
          --Depth;
      } while (Depth > 0 && Start > 0);
      if (Depth != 0)
        return None;
    } else if (!IsNameChar(FOut.back()) && FOut.back() != '.') {
      return None;
    }
    while (Start > 0 && (IsNameChar(FOut[Start - 1]) || FOut[Start - 1] == '.'))
      --Start;
    return Start;
  }

  // SQR(...) around the operand that starts at \p Start and ends the text; a group in
  // parentheses is its list as it stands.
  void Square(size_t Start) {
    if (FOut[Start] == '(') {
      FOut.insert(Start, "SQR");
      return;
    }
    FOut.insert(Start, "SQR(");
    FOut.push_back(')');
  }

  // Second pass: √ to SQRT(...) around the operand after it, ² to SQR(...) around the one
  // before it, the bars to ABS(...).
  void Operands() {
    const std::vector<size_t> Partner = Partners();
    std::vector<size_t> RootEnd(FFirst.size(), None);
    for (size_t I = FFirst.size(); I-- > 0;)
      if (FFirst[I] == mkRoot)
        RootEnd[I] = OperandEnd(I + 1, Partner, RootEnd);
    std::vector<int> Closes(FFirst.size() + 1, 0);
    bool Join = false;
    const auto JoinIfOperand = [&] {
      if (!FOut.empty() && (Join || EndsOperand(FOut.back())))
        FOut.push_back('*');
    };
    for (size_t I = 0; I <= FFirst.size(); ++I) {
      if (Closes[I] > 0) {
        FOut.append(static_cast<size_t>(Closes[I]), ')');
        Join = true;
      }
      if (I == FFirst.size())
        break;
      const char C = FFirst[I];
      if (C == mkRoot && RootEnd[I] != None) {
        Note("√", "SQRT(...)");
        JoinIfOperand();
        // A group in parentheses is the root's list as it stands.
        const bool Group = FFirst[I + 1] == '(' && Partner[I + 1] + 1 == RootEnd[I];
        FOut += Group ? "SQRT" : "SQRT(";
        if (!Group)
          ++Closes[RootEnd[I]];
        Join = false;
      } else if (C == mkRoot) {
        Note("√", "?", true);
        FOut.push_back('?');
        Join = false;
      } else if (C == mkSquare) {
        const size_t Start = LastOperandStart();
        if (Start == None) {
          Note("²", "?", true);
          FOut.push_back('?');
          Join = false;
        } else {
          Note("²", "SQR(...)");
          Square(Start);
          Join = true;
        }
      } else if (C == mkAbsOpen) {
        JoinIfOperand();
        FOut += "ABS(";
        Join = false;
      } else if (C == mkAbsClose) {
        FOut.push_back(')');
        Join = true;
      } else {
        if (Join && StartsOperand(C))
          FOut.push_back('*');
        FOut.push_back(C);
        Join = false;
      }
    }
  }

  std::string_view FUtf8;
  std::string FFirst; ///< The first pass' text: bytes and markers.
  bool FJoinNext = false;
  std::string FOut;
  std::vector<TUnicodeChange> FChanges;
};

} // namespace

TUnicodeFormula ConvertUnicodeFormula(std::string_view Utf8) { return TConverter(Utf8).Run(); }

} // namespace zelmora
