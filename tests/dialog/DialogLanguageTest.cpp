// Tests of DialogLanguage: the host's choice, then ZELMORA_LANGUAGE, then Russian.
#include "DialogLanguage.h"

#include "SavedVariable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace zelmora;

// ZELMORA_LANGUAGE is the process's: each test gives it back as it found it.
class DialogLanguageTest : public testing::Test {
protected:
  const test::TSavedVariable Language{"ZELMORA_LANGUAGE"};
};

TEST_F(DialogLanguageTest, HostThenEnvironmentThenRussian) {
  const struct {
    const char *Chosen, *Environment; ///< nil: ZELMORA_LANGUAGE unset
    TLanguage Language;
    bool Warned;
  } Rows[] = {
      {"", nullptr, TLanguage::Russian, false},
      {"en", nullptr, TLanguage::English, false},
      {"", "en", TLanguage::English, false},
      {"ru", "en", TLanguage::Russian, false},
      {"en", "ru", TLanguage::English, false},
      {"", "", TLanguage::Russian, false},
      {"", "de", TLanguage::Russian, true},
      {"EN", nullptr, TLanguage::Russian, true},
      {"de", "en", TLanguage::Russian, true}, // the host's choice, though unknown, is the one
      {"", "en\nzelmora: forged\x1b[2J", TLanguage::Russian, true}, // said as one plain line
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(std::string(Row.Chosen) + "/" + (Row.Environment ? Row.Environment : "unset"));
    Language.Set(Row.Environment);
    testing::internal::CaptureStderr();
    EXPECT_EQ(DialogLanguage(Row.Chosen), Row.Language);
    const std::string Said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Said.empty(), !Row.Warned) << Said;
    EXPECT_LE(std::count(Said.begin(), Said.end(), '\n'), 1);
    EXPECT_TRUE(std::all_of(Said.begin(), Said.end(), [](char C) {
      return C == '\n' || (C >= ' ' && C <= '~');
    })) << Said;
  }
}

// Whatever length the environment gives, the line stays short.
TEST_F(DialogLanguageTest, ALongUnknownCodeIsCut) {
  const std::string Long(100000, 'x');
  testing::internal::CaptureStderr();
  EXPECT_EQ(DialogLanguage(Long), TLanguage::Russian);
  const std::string Said = testing::internal::GetCapturedStderr();
  EXPECT_LT(Said.size(), 200U) << Said.substr(0, 200);
}
