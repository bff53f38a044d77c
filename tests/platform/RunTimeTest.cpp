// Tests of reading a text file by lines.
#include "platform/RunTime.h"

#include "platform/LineReader.h"

#include "TempConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace zelmora;

namespace {

// The lines of \p Content read from a file, as a configuration file's are.
std::vector<std::string> ReadAll(const std::string &Content, size_t MaxLength) {
  const test::TTempConfig File(Content);
  std::vector<std::string> Lines;
  // A failed read is reported but does not stop the helper, which returns the lines it got. Each
  // view is copied into a string, so nothing depends on it after the callback returns.
  EXPECT_TRUE(ReadTextLines(File.Path(), MaxLength, NoByteBound,
                            [&](std::string_view L) { Lines.emplace_back(L); }));
  return Lines;
}

} // namespace

TEST(RunTimeTest, LinesEndInLfOrCrLf) {
  using Lines = std::vector<std::string>;
  // A line feed at the end starts no further empty line, and a CR inside a line stays text. The
  // row with a zero byte states its length, as a plain literal would end at that byte.
  const struct {
    std::string Content;
    Lines Expected;
  } Rows[] = {
      {"", {}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"\n\n", {"", ""}},
      {"a\rb\n", {"a\rb"}},
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
      {" \t lead\n", {"lead"}},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(testing::PrintToString(Row.Content));
    EXPECT_EQ(ReadAll(Row.Content, 255), Row.Expected);
  }
}

TEST(RunTimeTest, LongLinesAreCutAfterTheirLeadingBlanks) {
  const std::string Long(100000, 'q');
  // The 1000 blanks do not count against the bound of 5. The rest of the long line is skipped up
  // to its end, so the next line handed out is "next" and not more of the q's.
  EXPECT_EQ(ReadAll(std::string(1000, ' ') + Long + "\r\nnext\n", 5),
            (std::vector<std::string>{"qqqqq", "next"}));
  EXPECT_EQ(ReadAll("abcde\r\n", 5), std::vector<std::string>{"abcde"})
      << "a CR right after MaxLength characters is the line end";
  EXPECT_EQ(ReadAll("abcdef\n", 5), std::vector<std::string>{"abcde"});
}

TEST(RunTimeTest, OnlyRegularFilesAreRead) {
  // Fails the test if a line is handed out, so a refused path must give false without calling
  // back.
  const auto Never = [](std::string_view) { ADD_FAILURE() << "no line expected"; };
  EXPECT_FALSE(ReadTextLines("/nonexistent/zelmora.cfg", 255, NoByteBound, Never));
  EXPECT_FALSE(
      ReadTextLines(std::filesystem::temp_directory_path().string(), 255, NoByteBound, Never));
  // With no byte bound and no line feed in the data, reading this would not come to an end; the
  // refusal has to come before the first line is sought.
  EXPECT_FALSE(ReadTextLines("/dev/zero", 255, NoByteBound, Never)) << "a device never ends";
}

TEST(RunTimeTest, ExecutableDirEndsInASeparator) {
  const std::string Dir = ExecutableDir();
  ASSERT_FALSE(Dir.empty());
  EXPECT_EQ(Dir.back(), '/');
  // Ties the test to the program's file name: it holds only while the test binary is called
  // platform_tests.
  EXPECT_TRUE(std::filesystem::exists(Dir + "platform_tests"));
}
