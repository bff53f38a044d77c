// Tests of the Windows-1251 conversion at the edit's boundary.
#include "platform/qt/CodePage.h"

#include <gtest/gtest.h>

using namespace zelmora;

TEST(CodePageTest, EveryByteSurvivesTheRoundTrip) {
  std::string All;
  for (int B = 0; B < 256; ++B)
    All.push_back(static_cast<char>(B));
  const QString Text = FromCodePage(All);
  ASSERT_EQ(Text.size(), 256);
  EXPECT_EQ(ToCodePage(Text), All);
}

TEST(CodePageTest, KnownCharacters) {
  struct Case {
    QString Text;
    std::string Bytes;
  };
  const Case Cases[] = {
      {QStringLiteral("sin(x)"), "sin(x)"},
      {QStringLiteral("Формула"), "\xD4\xEE\xF0\xEC\xF3\xEB\xE0"},
      {QStringLiteral("Ёё№€"), "\xA8\xB8\xB9\x88"},
      // Outside the code page: one '?' for each UTF-16 unit, so positions still agree.
      {QStringLiteral("x日y"), "x?y"},
      {QString::fromUtf8("\xF0\x9F\x98\x80"), "??"},
      {QStringLiteral("é"), "?"},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Text.toStdString());
    EXPECT_EQ(ToCodePage(Row.Text), Row.Bytes);
  }
}
