// Tests of zelmora-render, run as a program: batch mode, exit statuses, the worked examples'
// postfix, the options and bad usage.
#include "FileText.h"
#include "TempConfig.h"
#include "language/WorkedExamples.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zelmora::test::ReadFile;
using zelmora::test::TTempConfig;

// The macro and the literal are joined at compile time, so the build has to define ZELMORA_BIN_DIR
// and ZELMORA_FIXTURES as string literals.
const std::string Renderer = ZELMORA_BIN_DIR "/zelmora-render";
const std::string WordsConfig = ZELMORA_FIXTURES "/render/words.cfg";

// What a finished command leaves behind. Exit stays -1 when the shell did not exit normally, a
// value no test expects, so such a run fails its status check.
struct TRun {
  int Exit = -1;
  std::string Out;
  std::string Err;
};

// Makes Arg one literal word for the shell. A single quote cannot stand inside single quotes, so
// each one closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An
// empty Arg becomes '' and still counts as an argument, which the empty formula in ExitStatuses
// depends on.
std::string Quoted(const std::string &Arg) {
  std::string Result = "'";
  for (const char C : Arg)
    Result += C == '\'' ? std::string("'\\''") : std::string(1, C);
  return Result + "'";
}

// Runs the shell command Command with Input on its standard input, unless the command
// redirects it (or its output) itself.
TRun RunShell(const std::string &Command, const std::string &Input = "") {
  // Per process: ctest runs the tests of this file side by side.
  const std::string Base = testing::TempDir() + "render-" + std::to_string(getpid());
  // The names are the same for each call in one process, so two runs must not overlap in it.
  const std::string In = Base + ".in", Out = Base + ".out", Err = Base + ".err";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the shell opens it. Binary mode leaves CR LF and zero bytes as given.
  std::ofstream(In, std::ios::binary) << Input;
  // The braces make the redirections hold for the whole of Command, be it a pipeline or a cd
  // followed by a program. A redirection written inside Command is applied later and therefore
  // wins.
  const std::string Line = "{ " + Command + "; } <" + In + " >" + Out + " 2>" + Err;
  const int Status = std::system(Line.c_str());
  // The status is the shell's, hence that of the last command run; for a pipeline that is its last
  // member. std::system has waited for the shell, so the output files can be read now.
  TRun Result{WIFEXITED(Status) ? WEXITSTATUS(Status) : -1, ReadFile(Out), ReadFile(Err)};
  for (const std::string &Path : {In, Out, Err})
    std::remove(Path.c_str());
  return Result;
}

// Runs Program with Args and Input on its standard input.
TRun RunProgram(const std::string &Program, const std::vector<std::string> &Args,
                const std::string &Input = "") {
  // The program's path is quoted like the arguments, so blanks in the build folder do no harm.
  std::string Command = Quoted(Program);
  for (const std::string &Arg : Args)
    Command += " " + Quoted(Arg);
  return RunShell(Command, Input);
}

TRun RunRenderer(const std::vector<std::string> &Args, const std::string &Input = "") {
  return RunProgram(Renderer, Args, Input);
}

// Parses each line on its own, as the renderer writes one object per formula. A line that is not
// JSON, an empty one included, makes parse throw and so fails the test. The final line end adds no
// extra element.
std::vector<nlohmann::json> JsonLines(const std::string &Out) {
  std::vector<nlohmann::json> Lines;
  std::istringstream Stream(Out);
  for (std::string Line; std::getline(Stream, Line);)
    Lines.push_back(nlohmann::json::parse(Line));
  return Lines;
}

// Postfix written as in 'SIN[1] X[0] END[0] END[1] 1 +', without the end item.
std::string PostfixLine(const nlohmann::json &Postfix) {
  std::string Line;
  // The loop stops at the end item, so anything behind it would go unseen here;
  // WorkedExamplesInBatchMode checks separately that this item is the last.
  for (const auto &Item : Postfix) {
    const std::string Kind = Item["kind"];
    const std::string Text = Item["text"];
    const std::string Arg = std::to_string(Item["arg"].get<int>());
    if (Kind == "end")
      break;
    if (!Line.empty())
      Line += ' ';
    // A name always shows its arg, even 0, as in X[0]. An operator shows it only when it is not 0,
    // as a u after the text: "-" with arg 1 gives "-u", with arg 0 plain "-". Other kinds, such as
    // numbers, are written as their text alone.
    if (Kind == "name")
      Line += Text + "[" + Arg + "]";
    else if (Kind == "callEnd")
      Line += "END[" + Arg + "]";
    else
      Line += Text + (Kind == "operator" && Arg != "0" ? "u" : "");
  }
  return Line;
}

// Counts line ends, not lines: "X\nY" gives 1. Comparing with 1 thus also demands that the single
// line is finished.
int CountLines(const std::string &Text) {
  return static_cast<int>(std::count(Text.begin(), Text.end(), '\n'));
}

} // namespace

TEST(RenderTest, WorkedExamplesInBatchMode) {
  const auto &Rows = zelmora::WorkedExamples;
  std::string Input;
  for (const auto &Row : Rows)
    Input += std::string(Row.Text) + "\r\n"; // CR LF line ends
  const TRun Result = RunRenderer({"--config", WordsConfig}, Input);
  EXPECT_EQ(Result.Exit, 1) << "the largest: status 14";
  EXPECT_EQ(Result.Err, "");
  const std::vector<nlohmann::json> Lines = JsonLines(Result.Out);
  // An ASSERT, because the loop below uses the line number as an index into Rows; a surplus line
  // would read past its end.
  ASSERT_EQ(Lines.size(), std::size(Rows));
  for (size_t I = 0; I < Lines.size(); ++I) {
    SCOPED_TRACE(Rows[I].Text);
    // The input lines ended in CR LF, so equality here also shows that the CR is not taken into
    // the formula.
    EXPECT_EQ(Lines[I]["text"], Rows[I].Text);
    EXPECT_EQ(PostfixLine(Lines[I]["postfix"]), Rows[I].Postfix);
    EXPECT_EQ(Lines[I]["postfix"].back()["kind"], "end");
    EXPECT_EQ(Lines[I]["status"], Rows[I].Status);
    EXPECT_EQ(Lines[I]["errorPos"], Rows[I].ErrorPos);
    EXPECT_EQ(Lines[I]["fatal"], false);
  }
}

TEST(RenderTest, OneFormulaInFull) {
  const TRun Result = RunRenderer({"--no-config", "sin(x)  +  1"});
  EXPECT_EQ(Result.Exit, 0);
  const nlohmann::json Json = nlohmann::json::parse(Result.Out);
  EXPECT_EQ(Json["text"], "sin(x)  +  1");
  EXPECT_EQ(Json["normalized"], "SIN(X) + 1");
  EXPECT_EQ(Json["message"], "");
  // The seven are SIN, (, X, ), +, 1 and the closing end item.
  EXPECT_EQ(Json["tokens"].size(), 7u);
  EXPECT_EQ(Json["tokens"][1],
            nlohmann::json::parse(R"({"text": "(", "pos": 4, "kind": "bracket", "arg": 1})"));
  // Position 11 is one past the 10 characters of the normalized "SIN(X) + 1". The typed text, with
  // its doubled blanks, has 12 characters and would give 13.
  EXPECT_EQ(Json["tokens"].back(),
            nlohmann::json::parse(R"({"text": "", "pos": 11, "kind": "end", "arg": 0})"));
  EXPECT_EQ(Json["postfix"].back(),
            nlohmann::json::parse(R"({"text": "", "pos": 0, "kind": "end", "arg": 0})"));
  EXPECT_TRUE(Json.contains("tree"));
}

// Suggestions come from the names known in that run: MOD needs the configuration, ALPHA needs
// --vars. The expected count is a number only when the given count is wrong, so sin(x) and the
// unclosed sin(x both give null, while pi(x) gives 0, which is not the same as null.
TEST(RenderTest, SuggestionsAndExpectedArguments) {
  const struct {
    std::vector<std::string> Args;
    // Both expectations are JSON text and are parsed before the comparison: blanks do not matter,
    // but the order of the suggestions does.
    const char *Suggestions;
    const char *ExpectedArgs;
  } Rows[] = {
      {{"--config", WordsConfig, "mdo(x)"}, R"(["MOD"])", "null"}, // operator words count
      {{"--no-config", "sqtr(x)"}, R"(["SQR", "SQRT"])", "null"},
      {{"--no-config", "--vars", "alpha, beta", "alpah+1"}, R"(["ALPHA"])", "null"},
      {{"--no-config", "foo"}, "[]", "null"},
      {{"--no-config", "sin(x, x)"}, "[]", "1"},
      {{"--no-config", "pi(x)"}, "[]", "0"},
      {{"--no-config", "sin(x)"}, "[]", "null"},
      {{"--no-config", "sin(x"}, "[]", "null"},
  };
  for (const auto &Row : Rows) {
    // The formula is the last argument in each row, so it names the row in a failure message.
    SCOPED_TRACE(Row.Args.back());
    const nlohmann::json Json = nlohmann::json::parse(RunRenderer(Row.Args).Out);
    EXPECT_EQ(Json["suggestions"], nlohmann::json::parse(Row.Suggestions));
    EXPECT_EQ(Json["expectedArgs"], nlohmann::json::parse(Row.ExpectedArgs));
  }
}

// Every line ends with its faults, each where it is; the keys before them stay as they were.
TEST(RenderTest, FaultsOnEveryLine) {
  // Positions count from 1 and a span includes both its ends. In sinn(x)+*x the name covers [1, 4]
  // and is reported at its last letter, 4, while * stands at 9. In sin(x,x)+y the wrong count is
  // reported at the closing bracket, 8, with the span on the name, [1, 3]. For x+ the place is 3,
  // past the text, so there is no span.
  const struct {
    const char *Text;
    const char *Faults;
  } Rows[] = {
      {"sin(x)+1", "[]"},
      {"sinn(x)+*x",
       R"([{"status": 6, "message": "Unknown identifier", "pos": 4, "span": [1, 4],
            "suggestions": ["SIN", "INT"]},
           {"status": 4, "message": "Expected: operand", "pos": 9, "span": [9, 9]}])"},
      {"sin(x,x)+y",
       R"([{"status": 14, "message": "Wrong number of arguments", "pos": 8, "span": [1, 3],
            "expectedArgs": 1},
           {"status": 6, "message": "Unknown identifier", "pos": 10, "span": [10, 10],
            "suggestions": ["X"]}])"},
      {"1+sin", R"([{"status": 14, "message": "Wrong number of arguments", "pos": 5,
                     "span": [3, 5], "expectedArgs": 1}])"},
      {"x+", R"([{"status": 4, "message": "Expected: operand", "pos": 3, "span": null}])"},
  };
  std::string Input;
  for (const auto &Row : Rows)
    Input += std::string(Row.Text) + "\n";
  const std::vector<nlohmann::json> Lines =
      JsonLines(RunRenderer({"--no-config", "--eval", "X=1"}, Input).Out);
  ASSERT_EQ(Lines.size(), std::size(Rows));
  for (size_t I = 0; I < Lines.size(); ++I) {
    SCOPED_TRACE(Rows[I].Text);
    EXPECT_EQ(Lines[I]["faults"], nlohmann::json::parse(Rows[I].Faults));
  }
  // The top-level keys keep the first message's position and the status's help.
  EXPECT_EQ(Lines[1]["errorPos"], 4);
  // The top-level position is that of y, 10, although the first fault in the list stands at 8. The
  // help belongs to the argument count instead: one argument expected, and no suggestions, though
  // the fault of y has one.
  EXPECT_EQ(Lines[2]["errorPos"], 10);
  EXPECT_EQ(Lines[2]["suggestions"], nlohmann::json::array());
  EXPECT_EQ(Lines[2]["expectedArgs"], 1);
  // Here the top level gives no place, while the same line's fault gives 5, the last letter of
  // sin.
  EXPECT_EQ(Lines[3]["errorPos"], 0);
  // ordered_json keeps the keys as they were written. Plain nlohmann::json sorts them by name, so
  // a changed order would go unnoticed. The value and evalError keys are in the list because this
  // run has --eval.
  const nlohmann::ordered_json Ordered =
      nlohmann::ordered_json::parse(RunRenderer({"--no-config", "--eval", "X=1", "x"}).Out);
  std::vector<std::string> Keys;
  for (const auto &Item : Ordered.items())
    Keys.push_back(Item.key());
  EXPECT_EQ(Keys,
            (std::vector<std::string>{"text", "normalized", "status", "message", "fatal",
                                      "errorPos", "tokens", "postfix", "tree", "value", "evalError",
                                      "suggestions", "expectedArgs", "preview", "faults"}));
}

// The exit status is the largest among the formulas: 0 for a good one, 1 for an error that is not
// fatal, 2 for a fatal one. FOO, 2X and X in one batch therefore give 2, although the last is
// good. No input at all gives 0 and no output.
TEST(RenderTest, ExitStatuses) {
  const struct {
    std::vector<std::string> Args;
    std::string Input;
    int Exit;
    // The number of output lines. An empty input line is a formula too and keeps its place, so
    // "X\n\nSIN(X)\n" gives 3.
    int Lines;
  } Rows[] = {
      {{"X"}, "", 0, 1},
      {{"FOO"}, "", 1, 1},
      {{"2X"}, "", 2, 1},
      {{"X+X" + std::string(253, '-') + "X)))junk(("}, "", 2, 1}, // too long, not cut to X+X-X
      {{""}, "ignored\n", 0, 1}, // an empty formula argument, not batch mode
      {{}, "", 0, 0},
      {{}, "X\n\nSIN(X)\n", 0, 3},
      {{}, "X\nFOO\n", 1, 2},
      {{}, "FOO\n2X\nX", 2, 3}, // the last line needs no line end
      {{}, "X\r\n(X\r\n", 2, 2},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(testing::Message() << Row.Args.size() << " args, input " << Row.Input);
    std::vector<std::string> Args = {"--no-config"};
    // Nothing is added for a row without arguments, and the renderer then reads its standard
    // input. The row with one empty string adds an argument, and its input must be left alone.
    Args.insert(Args.end(), Row.Args.begin(), Row.Args.end());
    const TRun Result = RunRenderer(Args, Row.Input);
    EXPECT_EQ(Result.Exit, Row.Exit);
    EXPECT_EQ(CountLines(Result.Out), Row.Lines);
    EXPECT_EQ(Result.Err, "");
  }
}

// A fatal error ends the translation, so the postfix is null, but the line is still written and
// the next formula is still handled.
TEST(RenderTest, FatalStatusHasNoPostfix) {
  const TRun Result = RunRenderer({"--no-config"}, "X+\nX)\n");
  const std::vector<nlohmann::json> Lines = JsonLines(Result.Out);
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Lines[0]["status"], 4);
  // One past the two characters of X+, where the operand is missing.
  EXPECT_EQ(Lines[0]["errorPos"], 3);
  EXPECT_EQ(Lines[0]["message"], "Expected: operand");
  EXPECT_EQ(Lines[0]["fatal"], true);
  EXPECT_TRUE(Lines[0]["postfix"].is_null());
  EXPECT_EQ(Lines[1]["message"], "Expected: \"(\"");
  // X and the bracket, with no end item after them as a complete formula would have.
  EXPECT_EQ(Lines[1]["tokens"].size(), 2u) << "the tokens up to the fatal one";
}

// --from unicode: each UTF-8 line converted, then rendered as that text; a refused one said on
// standard error and rendered as it stands.
TEST(RenderTest, FromUnicodeConvertsEachLine) {
  // The second line becomes ABS(x-1)+SQRT(SQR(x)): the bars turn into a call and the root takes in
  // the square that follows it. The third has a single bar and is refused.
  const TRun Result = RunRenderer({"--no-config", "--from", "unicode", "--format", "ascii"},
                                  "x\u2212\u00bd\n|x-1|+\u221ax\u00b2\n|x\n");
  const TRun Direct =
      RunRenderer({"--no-config", "--format", "ascii"}, "x-(1/2)\nABS(x-1)+SQRT(SQR(x))\n|x\n");
  // Both runs must agree byte for byte, the refused line included, since it is rendered
  // unconverted and so equals the same line given directly.
  EXPECT_EQ(Result.Out, Direct.Out);
  EXPECT_EQ(Result.Exit, 2) << "the refused line";
  EXPECT_NE(Result.Err.find("cannot convert \"|x\": Знаки «|» не составляют пар"),
            std::string::npos)
      << Result.Err;
  const nlohmann::json Json =
      nlohmann::json::parse(RunRenderer({"--no-config", "--from", "unicode", "2\u03c0"}).Out);
  // The text key holds the converted formula, with the multiplication sign that the input left
  // out.
  EXPECT_EQ(Json["text"], "2*PI");
  EXPECT_EQ(Json["status"], 0);
  EXPECT_EQ(RunRenderer({"--from", "latin1", "x"}).Exit, 64);
}

TEST(RenderTest, BytesAbove127AreEscapedByValue) {
  const TRun Result = RunRenderer({"--no-config"}, std::string("x+\xE9\xFF\x01") + "\n");
  EXPECT_EQ(Result.Exit, 2);
  // Searched in the raw output, because parsing would turn the escapes back into characters and
  // hide how they were written.
  EXPECT_NE(Result.Out.find(R"("text":"x+\u00e9\u00ff\u0001")"), std::string::npos) << Result.Out;
  // The cast matters where char is signed: there the byte E9 is -23 and would pass a plain
  // comparison with 128.
  for (const char C : Result.Out)
    EXPECT_LT(static_cast<unsigned char>(C), 128);
}

// MOD is an operator word only through the configuration, so the status of X MOD 2 tells whether a
// file was read: 0 with it, 5 without. The names of --vars are matched without regard to case, as
// a, b and A+B show.
TEST(RenderTest, ConfigurationAndVariables) {
  const struct {
    std::vector<std::string> Args;
    int Status;
  } Rows[] = {
      {{"--config", WordsConfig, "X MOD 2"}, 0},
      {{"--no-config", "X MOD 2"}, 5},
      {{"--config", ZELMORA_FIXTURES "/render/missing.cfg", "X MOD 2"}, 5}, // silently none
      {{"--no-config", "--vars", "a, b", "A+B"}, 0},
      {{"--no-config", "Y"}, 6}, // the default variable is X alone
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Args.back());
    const TRun Result = RunRenderer(Row.Args);
    EXPECT_EQ(nlohmann::json::parse(Result.Out)["status"], Row.Status);
    // Holds for the missing configuration file too: it changes the status to 5 but causes no
    // message.
    EXPECT_EQ(Result.Err, "");
  }
}

// Of a configuration file longer than 16 MiB the renderer reads what the dialog reads, and
// says so in one line.
TEST(RenderTest, ConfigurationOver16MiBIsCutWithAWord) {
  // The filler alone is 16 << 20 = 16777216 bytes, the whole limit. With the text before it, the
  // line for late is sure to lie beyond the part that is read, while early lies within it.
  const TTempConfig Config("[FUNCTIONS]\nearly 1\n;" + std::string(16 << 20, 'x') + "\nlate 1\n");
  const TRun Result = RunRenderer({"--config", Config.Path(), "early(x)+late(x)"});
  EXPECT_EQ(Result.Exit, 1);
  // In early(x)+late(x) the second name covers 10 to 13, and an unknown name is reported at its
  // last letter. If early were unknown as well, the first position would be 5.
  EXPECT_EQ(nlohmann::json::parse(Result.Out)["errorPos"], 13) << "LATE is unknown, EARLY known";
  EXPECT_EQ(Result.Err, "zelmora-render: " + Config.Path() +
                            ": only its first 16 MiB read, the rest ignored\n");
}

// The program is copied to a folder of its own together with a formula.cfg, so that the file it
// finds there cannot be one lying in the build folder.
TEST(RenderTest, DefaultConfigurationLiesBesideTheProgram) {
  const std::filesystem::path Dir =
      std::filesystem::path(testing::TempDir()) / ("render-home-" + std::to_string(getpid()));
  std::filesystem::create_directories(Dir);
  // copy_file throws when the target exists, so the folder must be new; the process id in its name
  // and the removal at the end see to that.
  std::filesystem::copy_file(Renderer, Dir / "zelmora-render");
  std::filesystem::copy_file(WordsConfig, Dir / "formula.cfg");
  // Runs the copy, not Renderer, and returns the status key of the one formula given.
  const auto Status = [&](const std::vector<std::string> &Args) {
    return nlohmann::json::parse(RunProgram((Dir / "zelmora-render").string(), Args).Out)["status"];
  };
  EXPECT_EQ(Status({"X MOD 2"}), 0);
  // The file still lies beside the program, but --no-config keeps it from being read.
  EXPECT_EQ(Status({"--no-config", "X MOD 2"}), 5);
  std::filesystem::remove_all(Dir);
}

// With -o the whole batch goes to the one file and nothing to standard output. The exit status
// still speaks of the formulas: Y is unknown, hence 1.
TEST(RenderTest, OutputFile) {
  const std::string Path = testing::TempDir() + "render-o-" + std::to_string(getpid());
  const TRun Result = RunRenderer({"--no-config", "-o", Path}, "X\nY\n");
  EXPECT_EQ(Result.Exit, 1);
  EXPECT_EQ(Result.Out, "");
  EXPECT_EQ(JsonLines(ReadFile(Path)).size(), 2u);
  std::remove(Path.c_str());
}

TEST(RenderTest, BadUsageIsOneLineAndExit64) {
  // Each row is a complete command line that must be refused. Rows without a formula get an empty
  // standard input from RunShell, so a renderer that wrongly accepted one would finish with
  // another status instead of waiting.
  const std::vector<std::string> Rows[] = {
      {"--bogus"},
      {"--format", "bmp"},
      {"--metrics", "pixel", "X"},
      {"--config", WordsConfig, "--no-config", "X"},
      {"X", "Y"},
      {"-X*2"}, // looks like an option: needs -- before it
      {"--vars"},
      {"-o", "/nonexistent-folder/out.json", "X"},
      {"-o", "/dev/full", "X"}, // opened, but nothing can be written
      {"--format", "png", "--scale", "0", "X"},
      {"--format", "svg", "--scale", "9", "X"},
      {"--format", "png", "--scale", "two", "X"},
      {"--format", "latex", "--scale", "2", "X"}, // only the pictures have pixels
      {"-o", "", "X"},                            // no file name, not standard output
  };
  for (const auto &Args : Rows) {
    SCOPED_TRACE(Args.front());
    const TRun Result = RunRenderer(Args);
    EXPECT_EQ(Result.Exit, 64);
    EXPECT_EQ(Result.Out, "");
    EXPECT_EQ(CountLines(Result.Err), 1) << Result.Err;
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix; 0u is the place found.
    EXPECT_EQ(Result.Err.rfind("zelmora-render: ", 0), 0u) << Result.Err;
  }
  // The counterpart of the refused -X*2 above: after -- the same text is a formula, and a good
  // one.
  EXPECT_EQ(RunRenderer({"--no-config", "--", "-X*2"}).Exit, 0);
}

#ifdef ZELMORA_RENDER_QT
// A constant instead of #ifdef in the tests, so that both branches are compiled in either build.
constexpr bool QtBuilt = true;
#else
constexpr bool QtBuilt = false;
#endif

/// The formats the command line knows besides json, and whether each draws through Qt.
struct TFormatRow {
  const char *Format;
  bool NeedsQt;
};
// Drives the two tests that follow. A format added to the command line gets their checks only when
// it has a row here.
constexpr TFormatRow OtherFormats[] = {
    {"ascii", false}, {"svg", true},     {"png", true},     {"trace", true},
    {"latex", false}, {"mathml", false}, {"speech", false},
};

// A format works unless it draws through Qt and this build has none; then it says so in one
// line and prints no stand-in result.
TEST(RenderTest, EveryFormatWorksOrSaysItIsNotAvailable) {
  const std::string Path = testing::TempDir() + "render-format-" + std::to_string(getpid());
  for (const TFormatRow &Row : OtherFormats) {
    SCOPED_TRACE(Row.Format);
    // Each format writes to the same path. Without this, the result of an earlier format could
    // pass for the output of one that wrote nothing.
    std::remove(Path.c_str());
    const TRun Result =
        RunRenderer({"--no-config", "--format", Row.Format, "-o", Path, "SQRT(X)/2"});
    // With Qt each row takes this branch; without it svg, png and trace take the other.
    if (!Row.NeedsQt || QtBuilt) {
      EXPECT_EQ(Result.Exit, 0);
      EXPECT_EQ(Result.Err, "");
      EXPECT_FALSE(ReadFile(Path).empty()) << "a format that works writes its result";
    } else {
      EXPECT_EQ(Result.Exit, 64);
      EXPECT_EQ(Result.Err, std::string("zelmora-render: format ") + Row.Format +
                                " is not available in this build (it needs Qt)\n");
      EXPECT_TRUE(ReadFile(Path).empty()) << "and no stand-in result";
    }
  }
  std::remove(Path.c_str());
}

// Qt's plugin loader says what it loads when QT_DEBUG_PLUGINS is set: the formats that need no
// Qt load nothing, and in a build with Qt those that draw through it load a platform.
TEST(RenderTest, OnlyTheFormatsThatDrawThroughQtStartIt) {
  // env sets the variable for the child alone, so the test's own environment stays as it was. The
  // full command is env QT_DEBUG_PLUGINS=1, the renderer, --no-config, the given arguments and the
  // formula. Args is taken by value because it is extended here.
  const auto Run = [](std::vector<std::string> Args) {
    Args.insert(Args.begin(), {"QT_DEBUG_PLUGINS=1", Renderer, "--no-config"});
    Args.push_back("SQRT(X)/2");
    return RunProgram("env", Args);
  };
  // Standard error serves as the probe: the loader's messages name the platforms folder once Qt
  // starts, and without Qt there must be nothing at all.
  const auto ExpectStartsQt = [](const TRun &Result, bool Starts) {
    EXPECT_EQ(Result.Exit, 0);
    EXPECT_NE(Result.Out, "");
    if (Starts) {
      EXPECT_NE(Result.Err.find("platforms"), std::string::npos) << Result.Err;
    } else {
      EXPECT_EQ(Result.Err, "");
    }
  };
  for (const TFormatRow &Row : OtherFormats) {
    SCOPED_TRACE(Row.Format);
    // A format this build lacks ends with 64, which would fail the check for 0, so it is passed
    // over.
    if (!Row.NeedsQt || QtBuilt)
      ExpectStartsQt(Run({"--format", Row.Format}), Row.NeedsQt);
  }
  ExpectStartsQt(Run({"--format", "json"}), false);
  if (QtBuilt) {
    SCOPED_TRACE("--metrics font");
    // The format is json here, which does not start Qt by itself; measuring with a real font does.
    ExpectStartsQt(Run({"--metrics", "font"}), true);
  }
}

// The exporters' formats keep one line per formula; a formula without a tree keeps its line,
// empty, and standard error says why.
TEST(RenderTest, ExportFormatsOneLinePerFormula) {
  // Four formulas: one that exports, one with a fatal error, an empty one, and one that needs MOD
  // from the configuration. First and Last below are the expected lines of the first and the
  // fourth.
  const std::string Input = "sqrt(x)/2\nx+\n\nx mod 2\n";
  const struct {
    const char *Format;
    std::string First, Last;
  } Rows[] = {
      {"latex", "\\frac{\\sqrt{x}}{2}", "x \\operatorname{mod} 2"},
      {"mathml",
       "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><semantics><mfrac>"
       "<msqrt><mi>x</mi></msqrt><mn>2</mn></mfrac><annotation encoding=\"text/plain\">sqrt(x)/2"
       "</annotation></semantics></math>",
       "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><semantics><mrow>"
       "<mi>x</mi><mo>mod</mo><mn>2</mn></mrow><annotation encoding=\"text/plain\">x mod 2"
       "</annotation></semantics></math>"},
      {"speech", "квадратный корень из икс, делённый на 2", "икс по модулю 2"},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Format);
    const TRun Result = RunRenderer({"--config", WordsConfig, "--format", Row.Format}, Input);
    EXPECT_EQ(Result.Exit, 2) << "the largest: the fatal x+";
    // The first line end closes the first formula's line; the next two are the empty lines of x+
    // and of the empty formula. Output line N thus still belongs to input line N.
    EXPECT_EQ(Result.Out, Row.First + "\n\n\n" + Row.Last + "\n");
    EXPECT_EQ(Result.Err, "zelmora-render: nothing to export from \"x+\": Expected: operand\n"
                          "zelmora-render: nothing to export from \"\": Empty formula\n");
  }
}

// --language changes the speech only: json's message stays the translator's English.
TEST(RenderTest, SpeechLanguage) {
  // An empty Language leaves the option out and shows that Russian is the default. The codes are
  // matched exactly, so EN is refused like the unknown de, with 64 and no output.
  const struct {
    std::vector<std::string> Language;
    int Exit;
    std::string Out;
  } Rows[] = {
      {{}, 0, "квадратный корень из икс, делённый на 2\n"},
      {{"--language", "ru"}, 0, "квадратный корень из икс, делённый на 2\n"},
      {{"--language", "en"}, 0, "the square root of x, over 2\n"},
      {{"--language", "de"}, 64, ""},
      {{"--language", "EN"}, 64, ""},
  };
  for (const auto &Row : Rows) {
    std::vector<std::string> Args = {"--no-config", "--format", "speech"};
    Args.insert(Args.end(), Row.Language.begin(), Row.Language.end());
    Args.emplace_back("sqrt(x)/2");
    const TRun Result = RunRenderer(Args);
    EXPECT_EQ(Result.Exit, Row.Exit);
    EXPECT_EQ(Result.Out, Row.Out);
  }
  // The value en is accepted with json as well, and the message does not depend on it.
  const TRun Json = RunRenderer({"--no-config", "--language", "en", "x+"});
  EXPECT_NE(Json.Out.find("\"message\":\"Expected: operand\""), std::string::npos) << Json.Out;
}

TEST(RenderTest, HelpAndVersion) {
  const TRun Help = RunRenderer({"--help"});
  EXPECT_EQ(Help.Exit, 0);
  EXPECT_NE(Help.Out.find("Usage: zelmora-render"), std::string::npos);
  const TRun Version = RunRenderer({"--version"});
  EXPECT_EQ(Version.Exit, 0);
  // Compared whole, so the version must stand alone on one line; ZELMORA_VERSION has to be a
  // string literal for the joining to work.
  EXPECT_EQ(Version.Out, "zelmora-render " ZELMORA_VERSION "\n");
}

// A line longer than any formula is read only as far as its first 64 KiB: the rest is dropped,
// and json says so. The next line is read as usual.
TEST(RenderTest, LongLinesAreReadOnlyAsFarAsTheyCanMatter) {
  // One MiB of zero bytes, so the test also shows that a zero byte ends neither the line nor the
  // text.
  const std::string Long(1 << 20, '\0');
  // Three lines: the long one, X with CR LF, and 65536 times Y without a line end. The X has to
  // come through untouched, which shows that the dropped rest of the first line is not taken for a
  // formula.
  const TRun Result = RunRenderer({"--no-config"}, Long + "\nX\r\n" + std::string(65536, 'Y'));
  EXPECT_EQ(Result.Exit, 2);
  const std::vector<nlohmann::json> Lines = JsonLines(Result.Out);
  ASSERT_EQ(Lines.size(), 3u);
  // 65536 is 64 KiB. The zero bytes come back in full because the length is given to std::string
  // and not found by a terminator.
  EXPECT_EQ(Lines[0]["text"], std::string(65536, '\0'));
  EXPECT_EQ(Lines[0]["truncated"], true);
  EXPECT_EQ(Lines[0]["status"], 8);
  EXPECT_EQ(Lines[0]["errorPos"], 255);
  EXPECT_EQ(Lines[1]["text"], "X");
  EXPECT_FALSE(Lines[1].contains("truncated")) << "the key is there only when a line was cut";
  // The limit is inclusive: a line of just 65536 bytes loses nothing and is not marked.
  EXPECT_FALSE(Lines[2].contains("truncated")) << "64 KiB exactly, without a line end";
}

// Input that cannot be read and output that cannot be written end the run with 64 and one
// line, at once: an endless input into a full disk would otherwise never end.
TEST(RenderTest, FailedInputAndOutputAreBadUsage) {
  // Built as shell text for RunShell, since RunProgram would quote the redirections and pass them
  // on as arguments.
  const std::string Program = Quoted(Renderer) + " --no-config";
  // Standard input is a directory in the first row and closed in the second; the last row closes
  // standard output. In the rows with yes the input never ends. Should the renderer not stop by
  // itself, timeout ends it after 60 seconds with status 124, so the test fails instead of
  // hanging.
  const struct {
    std::string Command;
    std::string Error;
  } Rows[] = {
      {Program + " </", "zelmora-render: cannot read standard input: Is a directory\n"},
      {Program + " <&-", "zelmora-render: cannot read standard input: Bad file descriptor\n"},
      {"yes x+1 | timeout 60 " + Program + " >/dev/full",
       "zelmora-render: cannot write standard output\n"},
      {"yes x+1 | timeout 60 " + Program + " -o /dev/full",
       "zelmora-render: cannot write /dev/full\n"},
      {Program + " >&-", "zelmora-render: cannot write standard output\n"},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Command);
    // The input X reaches only the last row; the others replace standard input themselves.
    const TRun Result = RunShell(Row.Command, "X\n");
    EXPECT_EQ(Result.Exit, 64);
    EXPECT_EQ(Result.Err, Row.Error);
  }
}

// Without /proc the program's folder is unknown: then no formula.cfg is read, as in the dialog,
// and certainly not the one in the current folder.
TEST(RenderTest, NoConfigurationWhenTheProgramsFolderIsUnknown) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers read their options and the leak check its threads from /proc";
#endif
  const std::filesystem::path Dir =
      std::filesystem::path(testing::TempDir()) / ("render-cwd-" + std::to_string(getpid()));
  std::filesystem::create_directories(Dir);
  // Overwriting is allowed because the skip below leaves the test before the folder is removed, so
  // a repeated run in the same process can find the file already there.
  std::filesystem::copy_file(WordsConfig, Dir / "formula.cfg",
                             std::filesystem::copy_options::overwrite_existing);
  // The current folder holds a formula.cfg that knows MOD. A renderer that fell back to it would
  // translate X MOD 2 with status 0.
  const std::string InDir = "cd " + Quoted(Dir.string()) + " && ";
  // The user namespace maps the caller to root, which allows the mount without privileges; the
  // mount namespace keeps the empty /proc from being seen outside this command. The renderer's
  // path is quoted for the inner shell, and the whole inner command once more for the outer one.
  const std::string HideProc =
      "unshare --user --map-root-user --mount sh -c " +
      Quoted("mount -t tmpfs none /proc && " + Quoted(Renderer) + " 'X MOD 2'");
  // A trial with true separates a system that forbids namespaces, where the test is skipped, from
  // a failure of the renderer.
  if (RunShell(InDir + "unshare --user --map-root-user --mount true").Exit != 0)
    GTEST_SKIP() << "no user namespaces here to hide /proc in";
  const TRun Result = RunShell(InDir + HideProc);
  // Has to hold before the parse below: if the mount failed, the renderer did not run and there is
  // no JSON to read.
  ASSERT_EQ(Result.Exit, 2) << Result.Err;
  EXPECT_EQ(nlohmann::json::parse(Result.Out)["status"], 5) << "MOD is no operator word";
  std::filesystem::remove_all(Dir);
}

// A value and an evalError do not exclude each other. With X=0, 1/(1/x) goes through inf and ends
// at 0: the value is 0, the exit status 0, and evalError still names the division at position 5.
// In 1/x the inf is the result itself, so the value is null and the status 1.
TEST(RenderTest, EvalAddsTheValueOrWhyThereIsNone) {
  const struct {
    std::vector<std::string> Args;
    // JSON text, parsed before the comparison. Numbers are compared by value, so 250 and 250.0 are
    // equal, while the long fraction has to come back as the very same double.
    const char *Value;     ///< json's value.
    const char *EvalError; ///< json's evalError, "" for null.
    int Exit;              ///< At least 1 when there is no value.
  } Rows[] = {
      {{"--eval", "X=1.5", "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)"},
       "1.426043490943012",
       "",
       0},
      {{"--vars", "X Y", "--eval", " x = 3 ; Y=-0.5; ", "x*y"}, "-1.5", "", 0},
      {{"--eval", "X=1e3", "x/4"}, "250", "", 0},
      {{"--eval", "X=+2", "x/4"}, "0.5", "", 0},
      {{"--eval", "X=0", "1/x"}, "null", "The value is inf, first from / at position 2", 1},
      {{"--eval", "X=-1", "sqrt(x)"}, "null", "The value is NaN, first from SQRT at position 1", 1},
      {{"--eval", "X=0", "1/(1/x)"}, "0", "A step gives inf or NaN: / at position 5", 0},
      {{"--eval", "X=1", "1.2.3+x"},
       "null",
       "Number with more than one point: 1.2.3 at position 1",
       1},
      {{"--eval", "X=1", "foo(x)"}, "null", "Unknown name: FOO at position 1", 1},
      {{"--vars", "X Y", "--eval", "X=1", "x+y"}, "null", "No value for Y (see --eval)", 1},
      {{"--vars", "X Y", "--eval", "X=1", "x+1"}, "2", "", 0}, // Y is not read
      {{"--eval", "X=1", "x+"}, "null", "The formula does not translate: Expected: operand", 2},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Args.back());
    std::vector<std::string> Args = {"--no-config"};
    Args.insert(Args.end(), Row.Args.begin(), Row.Args.end());
    const TRun Result = RunRenderer(Args);
    EXPECT_EQ(Result.Exit, Row.Exit);
    const nlohmann::json Json = nlohmann::json::parse(Result.Out);
    EXPECT_EQ(Json["value"], nlohmann::json::parse(Row.Value));
    // The empty string stands for null here, so a row cannot expect an evalError that is an empty
    // text.
    if (*Row.EvalError == '\0')
      EXPECT_TRUE(Json["evalError"].is_null()) << Json["evalError"];
    else
      EXPECT_EQ(Json["evalError"], Row.EvalError);
  }
  // Batch mode: the worst of all the formulas.
  EXPECT_EQ(RunRenderer({"--no-config", "--eval", "X=0"}, "x+1\n1/x\nx*2\n").Exit, 1);
  // Without --eval, json has neither key.
  EXPECT_FALSE(nlohmann::json::parse(RunRenderer({"--no-config", "x"}).Out).contains("value"));
}

// A value list that cannot be meant as given is bad usage: exit 64 and one line that names the
// name, before any formula is read.
TEST(RenderTest, EvalRefusesAValueListThatDoesNotHold) {
  // Names are compared without regard to case and reported in capitals: y=1; x=1; Y=2 gives Y
  // twice. A number too large for a double, such as 1e999, gets a message of its own, apart from
  // text that is no number at all.
  const struct {
    const char *Vars;
    const char *Values;
    const char *Error; ///< Standard error.
  } Rows[] = {
      {"X", "X", "--eval: 'X' is not NAME=VALUE"},
      {"X", "=1", "--eval: '=1' is not NAME=VALUE"},
      {"X", "X=1; X=2", "--eval: X is given more than once"},
      {"X Y", "y=1; x=1; Y=2", "--eval: Y is given more than once"},
      {"X", "Y=1", "--eval: Y is not a variable of --vars"},
      {"X", "PI=3", "--eval: PI is a built-in name: a formula's PI is always the built-in"},
      {"X", "sin=2", "--eval: SIN is a built-in name: a formula's SIN is always the built-in"},
      {"X PI", "X=1", "--vars: PI is a built-in name: a formula's PI is always the built-in"},
      {"X", "X=", "--eval: the value of X, '', is not a number"},
      {"X", "X=abc", "--eval: the value of X, 'abc', is not a number"},
      {"X", "X=+-1", "--eval: the value of X, '+-1', is not a number"},
      {"X", "X=1 2", "--eval: the value of X, '1 2', is not a number"},
      {"X", "X=1e999", "--eval: the value of X, '1e999', is out of range"},
      {"X", "X=-1e999", "--eval: the value of X, '-1e999', is out of range"},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Values);
    // The formula x would be good by itself, so the empty standard output shows that the run ended
    // over the lists alone.
    const TRun Result = RunRenderer({"--no-config", "--vars", Row.Vars, "--eval", Row.Values, "x"});
    EXPECT_EQ(Result.Exit, 64);
    EXPECT_EQ(Result.Err, "zelmora-render: " + std::string(Row.Error) + "\n");
    EXPECT_EQ(Result.Out, "");
  }
}

// An unfinished text: json's preview is the completed tree and what was added, written on every
// line before the faults; --preview draws and writes the completed formula, and changes neither
// json nor the exit status.
TEST(RenderTest, PreviewOfAnUnfinishedText) {
  // One text that can be completed, one that is already complete and one that no addition at its
  // end can save.
  const TRun Json = RunRenderer({"--no-config"}, "1/(x+\nx+1\n,x\n");
  EXPECT_EQ(Json.Exit, 2);
  std::istringstream Lines(Json.Out);
  std::string First;
  std::getline(Lines, First);
  const nlohmann::ordered_json Line = nlohmann::ordered_json::parse(First);
  // Two steps back from the end is the last key but one. This needs ordered_json, as sorted keys
  // would put preview elsewhere.
  EXPECT_EQ(std::prev(Line.end(), 2).value(), Line["preview"]) << "the last key before faults";
  EXPECT_EQ(Line["tree"], nullptr);
  // Both additions go to position 6, one past the five characters of 1/(x+, the operand before the
  // bracket. The raw string has the delimiter j because the text itself contains a bracket
  // followed by a quote, which would end a plain one.
  const auto Added = nlohmann::ordered_json::parse(
      R"j([{"pos": 6, "what": "operand"}, {"pos": 6, "what": ")"}])j");
  EXPECT_EQ(Line["preview"]["added"], Added);
  // The divisor, x+ with its added operand. Its span runs from the typed bracket at 3 to the + at
  // 5; the added closing bracket has no place in the text and does not count.
  const nlohmann::ordered_json &Sum = Line["preview"]["tree"]["children"][2];
  EXPECT_EQ(Sum["span"], nlohmann::ordered_json::parse("[3, 5]")) << "with the typed (";
  const nlohmann::ordered_json &Box = Sum["children"][2]["children"][0];
  EXPECT_EQ(Box["type"], "TNameElement");
  EXPECT_EQ(Box["text"], "");
  EXPECT_EQ(Box["span"], nlohmann::ordered_json::parse("[6, 5]")) << "empty, before position 6";
  EXPECT_EQ(Box["placeholder"], true);
  EXPECT_FALSE(Sum.contains("placeholder"));
  const std::vector<nlohmann::json> All = JsonLines(Json.Out);
  EXPECT_EQ(All[1]["preview"], nullptr) << "x+1 is finished";
  EXPECT_EQ(All[2]["preview"], nullptr) << ",x cannot be finished";
  // With json the option makes no difference, byte for byte, as the preview is already in each
  // line.
  EXPECT_EQ(RunRenderer({"--no-config", "--preview"}, "1/(x+\nx+1\n,x\n").Out, Json.Out);

  const struct {
    const char *Format;
    std::string Out;
  } Rows[] = {
      {"latex", "\\sqrt{\\boxed{\\phantom{0}}}\n"},
      {"speech", "квадратный корень из пропуска\n"},
      {"ascii", "___\nV?\n\n"},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Format);
    // Without --preview the formula has no tree, and only its empty line is written.
    const TRun Plain = RunRenderer({"--no-config", "--format", Row.Format, "sqrt("});
    EXPECT_EQ(Plain.Exit, 2);
    EXPECT_EQ(Plain.Out, "\n");
    const TRun Preview = RunRenderer({"--no-config", "--preview", "--format", Row.Format, "sqrt("});
    // Still 2: the completion changes what is drawn, not the verdict on the text that was typed.
    EXPECT_EQ(Preview.Exit, 2);
    EXPECT_EQ(Preview.Out, Row.Out);
    EXPECT_EQ(Preview.Err, "");
  }
}

TEST(RenderTest, FromLatexAndMathMl) {
  // json: source first, then the imported text's keys; a line that does not import alone
  const TRun Latex = RunRenderer({"--no-config", "--from", "latex"},
                                 "\\frac{1}{x}+\\sin 2x\nx^{3}\n\\text{\xC3\xA9}\n");
  EXPECT_EQ(Latex.Exit, 2);
  const std::vector<nlohmann::json> Lines = JsonLines(Latex.Out);
  ASSERT_EQ(Lines.size(), 3U);
  EXPECT_EQ(Lines[0]["source"], "\\frac{1}{x}+\\sin 2x");
  // Without brackets, \sin takes the whole product 2x as its argument, and the letters come out as
  // capitals.
  EXPECT_EQ(Lines[0]["text"], "1/X+SIN(2*X)");
  EXPECT_EQ(Lines[0]["status"], 0);
  // Looked up in the raw output, since the parsed objects no longer know the order of their keys.
  EXPECT_TRUE(Latex.Out.starts_with("{\"source\":")) << "the first key";
  // The whole object is compared, so a line that does not import must carry no further key, not
  // even status.
  EXPECT_EQ(Lines[1], nlohmann::json::parse(
                          R"j({"source":"x^{3}","importError":"a power other than 2 (^{3})"})j"));
  EXPECT_EQ(Lines[2]["source"], "\\text{\xC3\xA9}") << "UTF-8 kept as it is";

  // The second formula holds an equals sign and does not import. Its line stays, empty, and the
  // reason goes to standard error with the source quoted in full.
  const TRun MathMl = RunRenderer(
      {"--no-config", "--from", "mathml", "--format", "latex"},
      "<math><mn>2</mn><mi>x</mi></math>\n<math><mi>x</mi><mo>=</mo><mn>1</mn></math>\n");
  EXPECT_EQ(MathMl.Exit, 2);
  EXPECT_EQ(MathMl.Out, "2 \\cdot x\n\n");
  EXPECT_EQ(MathMl.Err, "zelmora-render: cannot import \"<math><mi>x</mi><mo>=</mo><mn>1</mn>"
                        "</math>\": a relation (=)\n");

  EXPECT_EQ(RunRenderer({"--from", "latex", "\\sqrt{x}"}).Exit, 0);
  // The accepted name is latex; tex is bad usage and not taken as a short form.
  EXPECT_EQ(RunRenderer({"--from", "tex", "x"}).Exit, 64);
}
