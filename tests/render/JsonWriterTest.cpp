// Tests of TJsonWriter: commas and nesting, and every byte escaped so that a JSON reader
// gets back the code point of the byte's value.
#include "render/JsonWriter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

using namespace zelmora;

TEST(JsonWriterTest, NestingAndCommas) {
  std::string Out;
  TJsonWriter Json(Out);
  Json.BeginObject();
  Json.Key("a");
  Json.BeginArray();
  Json.Int(1);
  Json.Int(-2);
  Json.BeginObject();
  Json.EndObject();
  Json.BeginArray();
  Json.EndArray();
  Json.Null();
  Json.EndArray();
  Json.Key("b");
  Json.Bool(false);
  Json.Key("c");
  Json.BeginObject();
  Json.Key("d");
  Json.Bool(true);
  Json.EndObject();
  Json.Key("e");
  Json.String("");
  Json.Key("f");
  Json.Raw(R"({"g":[]})");
  Json.EndObject();
  EXPECT_EQ(Out, R"({"a":[1,-2,{},[],null],"b":false,"c":{"d":true},"e":"","f":{"g":[]}})");
}

TEST(JsonWriterTest, EveryByteReadsBackAsItsCodePoint) {
  std::string Bytes;
  for (int Byte = 0; Byte < 256; ++Byte)
    Bytes += static_cast<char>(Byte);
  std::string Out;
  TJsonWriter(Out).String(Bytes);
  for (const char C : Out)
    EXPECT_LT(static_cast<unsigned char>(C), 0x80) << "the text is plain ASCII";
  const std::u32string Read = [&] {
    const std::string Utf8 = nlohmann::json::parse(Out).get<std::string>();
    std::u32string CodePoints;
    for (size_t I = 0; I < Utf8.size(); ++I) {
      const auto Lead = static_cast<unsigned char>(Utf8[I]);
      if (Lead < 0x80) {
        CodePoints += Lead;
      } else {
        CodePoints += static_cast<char32_t>(((Lead & 0x1F) << 6) | (Utf8[I + 1] & 0x3F));
        ++I;
      }
    }
    return CodePoints;
  }();
  ASSERT_EQ(Read.size(), 256u);
  for (int Byte = 0; Byte < 256; ++Byte)
    EXPECT_EQ(Read[Byte], static_cast<char32_t>(Byte)) << Byte;
  for (const char *Escape :
       {R"(\u0000)", R"(\t\n)", R"(\r)", R"(!\"#)", R"([\\])", "}~\x7F", R"(\u00e9)"})
    EXPECT_NE(Out.find(Escape), std::string::npos) << Escape;
}

TEST(JsonWriterTest, LargeNumbers) {
  std::string Out;
  TJsonWriter Json(Out);
  Json.BeginArray();
  Json.Int(INT64_MIN);
  Json.Int(INT64_MAX);
  Json.EndArray();
  EXPECT_EQ(Out, "[-9223372036854775808,9223372036854775807]");
}

// UTF-8 goes out as it is and anything else as U+FFFD a byte, so that a JSON reader takes every
// line: stray and short sequences, overlong forms, surrogates and code points past U+10FFFF.
TEST(JsonWriterTest, Utf8StringKeepsOnlyValidUtf8) {
  const std::string Valid =
      "x\xC3\xA9\xE2\x88\x9A\xED\x9F\xBF\xEF\xBF\xBD\xF0\x9D\x91\xA5\xF4\x8F\xBF\xBF";
  const std::string Replaced = "\xEF\xBF\xBD";
  const struct {
    std::string Text;
    size_t Replacements; // the U+FFFD read back, one a byte; 0: the text itself
  } Rows[] = {
      {Valid, 0},          {"\x80\xC3", 2},         {"\xC0\xAF", 2},         {"\xE0\x80\x80", 3},
      {"\xED\xA0\x80", 3}, {"\xF0\x80\x80\x80", 4}, {"\xF4\x90\x80\x80", 4},
  };
  for (const auto &Row : Rows) {
    std::string Out;
    TJsonWriter(Out).Utf8String(Row.Text);
    SCOPED_TRACE(Out);
    std::string Expected = Row.Replacements == 0 ? Valid : "";
    for (size_t I = 0; I < Row.Replacements; ++I)
      Expected += Replaced;
    EXPECT_EQ(nlohmann::json::parse(Out).get<std::string>(), Expected);
  }
}
