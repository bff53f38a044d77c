// Tests of the bounded line reader: line ends, the bound, leading blanks, lines across reads.
#include "platform/LineReader.h"

#include "TempConfig.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace zelmora;

namespace {

// Every line of Input as "text" or "text+" when it was truncated; then "(cut)" when the input
// went on past MaxBytes.
std::vector<std::string> ReadAll(const std::string &Input, size_t MaxLine,
                                 TLeadingBlanks Leading = lbKeep, uint64_t MaxBytes = NoByteBound) {
  const test::TTempConfig File(Input);
  const int Descriptor = open(File.Path().c_str(), O_RDONLY);
  EXPECT_GE(Descriptor, 0);
  TLineReader Reader(Descriptor, MaxLine, Leading, MaxBytes);
  std::vector<std::string> Lines;
  std::string Line;
  bool Truncated = false;
  while (Reader.Next(Line, Truncated))
    Lines.push_back(Line + (Truncated ? "+" : ""));
  if (Reader.CutShort())
    Lines.emplace_back("(cut)");
  EXPECT_EQ(Reader.Error(), "");
  close(Descriptor);
  return Lines;
}

} // namespace

TEST(LineReaderTest, LineEndsAndTheBound) {
  const struct {
    std::string Input;
    std::vector<std::string> Lines;
  } Rows[] = {
      {"", {}},
      {"ab\ncd", {"ab", "cd"}},
      {"\n\r\n", {"", ""}},
      {"abc\r", {"abc"}},
      {"abcd\r\n", {"abcd"}}, // the CR after a line of exactly the bound is its line end
      {"abcde\nx\n", {"abcd+", "x"}},
      {"abcd\rx\n", {"abcd+"}}, // a CR inside a long line is no line end
      {"a\rb\n", {"a\rb"}},
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
      {" \tab\n", {" \tab"}}, // leading blanks kept, and counted
      {"   abc\n", {"   a+"}},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(testing::PrintToString(Row.Input));
    EXPECT_EQ(ReadAll(Row.Input, 4), Row.Lines);
  }
}

// A configuration line: its leading TABs and blanks never count against the bound, however
// many there are and however many reads they take.
TEST(LineReaderTest, LeadingBlanksDroppedBeforeTheBound) {
  const std::string Blanks(200000, ' ');
  const struct {
    std::string Input;
    std::vector<std::string> Lines;
  } Rows[] = {
      {" \t lead\n", {"lead"}},
      {" \t \r\n\t\n", {"", ""}},
      {Blanks + "abcdef\r\nnext", {"abcd+", "next"}},
      {Blanks + "abcd\r\n", {"abcd"}},
      {"ab cd\n", {"ab c+"}}, // only the blanks that begin the line
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Input.size() < 100 ? testing::PrintToString(Row.Input) : "long blanks");
    EXPECT_EQ(ReadAll(Row.Input, 4, lbDrop), Row.Lines);
  }
}

TEST(LineReaderTest, LinesAcrossReads) {
  constexpr size_t Bound = 64 * 1024;
  const std::string Long(200000, 'q');
  const std::vector<std::string> Lines = ReadAll(Long + "\nX\n" + Long, Bound);
  ASSERT_EQ(Lines.size(), 3u);
  EXPECT_EQ(Lines[0], std::string(Bound, 'q') + "+");
  EXPECT_EQ(Lines[1], "X");
  EXPECT_EQ(Lines[2], Lines[0]);
}

// The byte bound ends the input after the last line that ends within it; a line it cuts is
// not handed out, and an input of exactly the bound is whole.
TEST(LineReaderTest, TheByteBound) {
  const std::string Long(200000, 'q');
  const struct {
    std::string Input;
    uint64_t MaxBytes;
    std::vector<std::string> Lines;
  } Rows[] = {
      {"ab\ncd\nef\n", 6, {"ab", "cd", "(cut)"}},
      {"ab\ncd\nef\n", 5, {"ab", "(cut)"}},
      {"ab\ncd\n", 6, {"ab", "cd"}},
      {"ab\ncd", 5, {"ab", "cd"}},
      {"ab\n", 0, {"(cut)"}},
      {"", 0, {}},
      {"ab\n" + Long + "\nX\n", 100000, {"ab", "(cut)"}}, // across reads
      {"ab\n" + Long + "\nX\n", Long.size() + 6, {"ab", "qqqq+", "X"}},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(testing::Message() << Row.Input.substr(0, 10) << " in " << Row.MaxBytes);
    EXPECT_EQ(ReadAll(Row.Input, 4, lbKeep, Row.MaxBytes), Row.Lines);
  }
}

TEST(LineReaderTest, UnreadableInput) {
  const int Descriptor = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(Descriptor, 0);
  TLineReader Reader(Descriptor, 4);
  std::string Line;
  bool Truncated = false;
  EXPECT_FALSE(Reader.Next(Line, Truncated));
  EXPECT_EQ(Reader.Error(), "Is a directory");
  close(Descriptor);
}
