// Tests of HelpMarkup, the help file reduced to what a help file needs.
#include "platform/HelpMarkup.h"
#include "FileText.h"

#include <string>

#include <gtest/gtest.h>

using namespace zelmora;

namespace {

// The body of HelpMarkup's result.
std::string Body(const std::string &Html) {
  const std::string Markup = HelpMarkup(Html);
  const size_t Start = Markup.find("<body>") + 6;
  return Markup.substr(Start, Markup.rfind("</body>") - Start);
}

std::string Repeated(const std::string &Text, int Times) {
  std::string Result;
  for (int I = 0; I < Times; ++I)
    Result += Text;
  return Result;
}

size_t Count(const std::string &Text, const std::string &Part) {
  size_t Found = 0;
  for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
    ++Found;
  return Found;
}

} // namespace

TEST(HelpMarkupTest, KeepsWhatAHelpFileNeeds) {
  const struct {
    std::string Html;
    std::string Body;
  } Rows[] = {
      {"<h1>T</h1><p>a<b>b</b>", "<h1>T</h1><p>a<b>b</b></p>"},
      {"<P>x<BR>y</P><hr>", "<p>x<br>y</p><hr>"},
      {"<ul><li>a<li>b</ul><ol><li>c</ol>", "<ul><li>a</li><li>b</li></ul><ol><li>c</li></ol>"},
      {R"x(<a href="#x" onclick="y()" name="n" style="s">l</a>)x",
       R"(<a href="#x" name="n">l</a>)"},
      {"<a name='x' href=y.html>", R"(<a name="x" href="y.html"></a>)"},
      {R"(<table border="1" cellpadding="99" cellspacing="-1" style="x"><tr><td>1<td>2<tr><th>3</table>)",
       R"(<table border="1" cellpadding="10"><tr><td>1</td><td>2</td></tr><tr><th>3</th></tr></table>)"},
      {"<pre><code>x  y</code></pre>", "<pre><code>x  y</code></pre>"},
      {"<p>one<p>two<h2>h</h2>", "<p>one</p><p>two</p><h2>h</h2>"},
      // Beyond it: the tags go, the text stays; scripts and styles go with their text.
      {"<script>alert('<p>')</script>x<style>p {}</style>", "x"},
      {"<img src=huge.png><div>d</div><font size=99>f</font>", "df"},
      {"<td>x</td><tr>y", "xy"},
      {"<!-- <p> --><!DOCTYPE html><?xml?>t", "t"},
      {"a < b & c > d", "a &lt; b & c &gt; d"},
      {"</b>x<b><i>y</b>z", "x<b><i>y</i></b>z"},
      {"<p>unclosed<b>", "<p>unclosed<b></b></p>"},
      {"<a href=\"x\"y\">q", R"(<a href="x">q</a>)"},
      {"<", "&lt;"},
      {"<b", "<b></b>"},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Html);
    EXPECT_EQ(Body(Row.Html), Row.Body);
  }
  EXPECT_EQ(
      HelpMarkup("<title>Help &amp; <b>more</b></title><script>"),
      "<html><head><title>Help &amp; &lt;b&gt;more&lt;/b&gt;</title></head><body></body></html>");
}

// An "=" where an attribute's name belongs, then an unquoted value: the reader stepped one
// past the value, beyond the end of the text (an out_of_range that ended the program on F1)
// or over the tag's ">" (the text after it read as attributes and lost).
TEST(HelpMarkupTest, AnAttributeWithoutANameEndsWithItsValue) {
  const struct {
    std::string Html;
    std::string Markup;
  } Rows[] = {
      {"<style=x", "<html><head><title></title></head><body></body></html>"},
      {"<title=x", "<html><head><title></title></head><body></body></html>"},
      {"<script=", "<html><head><title></title></head><body></body></html>"},
      {"<style =x", "<html><head><title></title></head><body></body></html>"},
      {"<title =x>Help</title>t", "<html><head><title>Help</title></head><body>t</body></html>"},
      {"<p =x>hello", "<html><head><title></title></head><body><p>hello</p></body></html>"},
      {"<b = x>y", "<html><head><title></title></head><body><b>y</b></body></html>"},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Html);
    EXPECT_EQ(HelpMarkup(Row.Html), Row.Markup);
  }
}

TEST(HelpMarkupTest, NestingIsLimited) {
  const std::string Tables =
      Body(Repeated("<table><tr><td>", 3000) + "deep" + Repeated("</td></tr></table>", 3000));
  EXPECT_EQ(Count(Tables, "<table>"), 2u);
  EXPECT_EQ(Count(Tables, "</table>"), 2u);
  EXPECT_NE(Tables.find("deep"), std::string::npos) << "the text is kept";

  const std::string Bold = Body(Repeated("<b>", 100000) + "x" + Repeated("</b>", 5));
  EXPECT_EQ(Count(Bold, "<b>"), 12u);
  EXPECT_EQ(Count(Bold, "</b>"), 12u);

  const std::string Lists = Body(Repeated("<ul><li>", 20) + "item");
  EXPECT_EQ(Count(Lists, "<ul>"), 6u) << "twelve open at once: six lists and their items";
  EXPECT_EQ(Count(Lists, "</ul>"), 6u);
}

// Laying out a few megabytes takes the toolkit many seconds, so a file goes only so far.
TEST(HelpMarkupTest, ALargeFileIsShownAsFarAsItsFirstPart) {
  const std::string Html = Repeated("<p>first</p>", 10) +
                           Repeated("<p>words <b>and</b> more</p>", 100000) + "<p>last</p>";
  const std::string Markup = HelpMarkup(Html);
  EXPECT_LT(Markup.size(), 300u * 1024u);
  EXPECT_NE(Markup.find("first"), std::string::npos);
  EXPECT_EQ(Markup.find("last"), std::string::npos);
  EXPECT_EQ(Count(Markup, "<p>"), Count(Markup, "</p>"));
  EXPECT_EQ(Markup.substr(Markup.size() - 14), "</body></html>");
}

// The English file is the Russian one's translation: the same topics, sections and tables.
TEST(HelpMarkupTest, TheProgramsHelpFilesKeepTheirTopics) {
  const std::string Russian = test::ReadFile(ZELMORA_HELP_FILE);
  for (const char *Path : {ZELMORA_HELP_FILE, ZELMORA_EN_HELP_FILE}) {
    SCOPED_TRACE(Path);
    const std::string Html = test::ReadFile(Path);
    ASSERT_FALSE(Html.empty());
    const std::string Markup = HelpMarkup(Html);
    EXPECT_NE(Markup.find(R"(<a name="context-2">)"), std::string::npos);
    for (const char *Tag : {"<a name=", "<table", "<h2>", "<h3>", "<tr>", "<td>", "<code>"}) {
      EXPECT_EQ(Count(Markup, Tag), Count(Html, Tag)) << Tag;
      EXPECT_EQ(Count(Html, Tag), Count(Russian, Tag)) << Tag;
    }
  }
}
