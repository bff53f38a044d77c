// Tests of the renderer's line reader: line ends, the bounded line, lines across reads.
#include "render/InputLines.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace zelmora;

namespace {

// Every line of Input as "text" or "text+" when it was truncated.
std::vector<std::string> ReadAll(const std::string &Input, size_t MaxLine) {
  const std::string Path = testing::TempDir() + "lines-" + std::to_string(getpid());
  std::ofstream(Path, std::ios::binary) << Input;
  const int Descriptor = open(Path.c_str(), O_RDONLY);
  EXPECT_GE(Descriptor, 0);
  TLineReader Reader(Descriptor, MaxLine);
  std::vector<std::string> Lines;
  std::string Line;
  bool Truncated = false;
  while (Reader.Next(Line, Truncated))
    Lines.push_back(Line + (Truncated ? "+" : ""));
  EXPECT_EQ(Reader.Error(), "");
  close(Descriptor);
  std::remove(Path.c_str());
  return Lines;
}

} // namespace

TEST(InputLinesTest, LineEndsAndTheBound) {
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
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Input);
    EXPECT_EQ(ReadAll(Row.Input, 4), Row.Lines);
  }
}

TEST(InputLinesTest, LinesAcrossReads) {
  const std::string Long(200000, 'q');
  const std::vector<std::string> Lines = ReadAll(Long + "\nX\n" + Long, MaxInputLine);
  ASSERT_EQ(Lines.size(), 3u);
  EXPECT_EQ(Lines[0], std::string(MaxInputLine, 'q') + "+");
  EXPECT_EQ(Lines[1], "X");
  EXPECT_EQ(Lines[2], Lines[0]);
}

TEST(InputLinesTest, UnreadableInput) {
  const int Descriptor = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(Descriptor, 0);
  TLineReader Reader(Descriptor);
  std::string Line;
  bool Truncated = false;
  EXPECT_FALSE(Reader.Next(Line, Truncated));
  EXPECT_EQ(Reader.Error(), "Is a directory");
  close(Descriptor);
}
