// zelmora-render: checks and renders formulas from the command line, one formula as an
// argument or one per line of standard input.
#include "render/Formats.h"

#include "import/Import.h"

#include "language/ConfigFile.h"
#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "language/TextCompletion.h"
#include "language/UnicodeFormula.h"
#include "platform/LineReader.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

using namespace zelmora;

namespace {

/// The most bytes of a line the renderer keeps. A formula of more than MaxTextLength characters
/// can only be refused as too long, so the rest of a longer line is read past and dropped: a
/// line of any length then costs no more memory than this.
constexpr size_t MaxInputLine = 64 * 1024;

/// Exit statuses: the translator's verdict, or bad usage.
enum : int {
  exOk = 0,      ///< Status 0.
  exWarning = 1, ///< Status 6 or 14: drawn, but not accepted; with --eval, also no value.
  exFatal = 2,   ///< A fatal status.
  exUsage = 64,  ///< Bad usage: a one-line error on standard error.
};

int ExitStatusOf(const TExprParser &Parser) {
  if (Parser.Status == stOk)
    return exOk;
  return Parser.IsFatal() ? exFatal : exWarning;
}

int UsageError(std::string Message) {
  std::replace(Message.begin(), Message.end(), '\n', ' ');
  std::cerr << "zelmora-render: " << Message << '\n';
  return exUsage;
}

int WriteError(const TRenderOptions &Options) {
  return UsageError("cannot write " +
                    (Options.OutputPath.empty() ? "standard output" : Options.OutputPath));
}

// Translates one formula as the dialog does and writes it in the chosen format. \p Truncated:
// the formula is the start of a longer line. \p Source: the line it was imported from.
int RenderText(std::string_view Text, const TRenderOptions &Options, TFormatWriter Write,
               std::ostream &Out, bool Truncated, std::optional<std::string_view> Source) {
  TExprParser Parser;
  TranslateFormula(Parser, Text);
  std::optional<TEvalOutcome> Eval;
  if (Options.EvalValues)
    Eval = EvaluateFormula(Parser, Options.Variables, *Options.EvalValues);
  const std::optional<TTextCompletion> Completion = CompleteText(Text, Parser);
  Write(TFormulaResult{Text, Parser, Options, Truncated, Eval ? &*Eval : nullptr,
                       Completion ? &*Completion : nullptr, Source},
        Out);
  int Status = ExitStatusOf(Parser);
  if (Eval && !Eval->Value) // a value that could not be computed is no success
    Status = std::max(Status, int{exWarning});
  Parser.Done();
  return Status;
}

// One line as --from says: converted or imported first, then rendered. A line that the
// conversion refuses (bars that do not pair up) says why on standard error and is rendered as
// it stands, which the tokenizer refuses. A line that does not import is a fatal status; json
// says why on its line, the other formats on standard error, and the formats of one line per
// formula keep the line, empty.
int RenderFormula(std::string_view Line, const TRenderOptions &Options, TFormatWriter Write,
                  std::ostream &Out, bool Truncated = false) {
  if (Options.From.empty())
    return RenderText(Line, Options, Write, Out, Truncated, std::nullopt);
  if (Options.From == "unicode") {
    const TUnicodeFormula Converted = ConvertUnicodeFormula(Line);
    if (!Converted.Refused())
      return RenderText(Converted.Text, Options, Write, Out, Truncated, std::nullopt);
    std::cerr << "zelmora-render: cannot convert \"" << Line << "\": " << Converted.Refusal << '\n';
    return RenderText(Line, Options, Write, Out, Truncated, std::nullopt);
  }
  const TImported Imported = Options.From == "latex" ? ImportLatex(Line) : ImportMathMl(Line);
  if (Imported.Ok())
    return RenderText(Imported.Text, Options, Write, Out, Truncated, Line);
  const std::string Reason = ImportMessage(Imported);
  if (Options.Format == "json") {
    WriteImportError(Line, Reason, Out);
  } else {
    std::cerr << "zelmora-render: cannot import \"" << Line << "\": " << Reason << '\n';
    if (Options.Format != "png" && Options.Format != "svg" && Options.Format != "trace")
      Out << '\n';
  }
  return exFatal;
}

// Batch mode: one formula per line, LF or CR LF; the exit status is the largest of all. The
// results go out in blocks, since a write for every formula costs more than the formula; the
// first block that cannot be written ends the run, which might otherwise never end.
int RenderLines(int Input, const TRenderOptions &Options, TFormatWriter Write, std::ostream &Out) {
  constexpr std::streamoff BlockSize = 1 << 16;
  const auto WriteBlock = [&Out](std::ostringstream &Block) {
    Out << Block.view();
    Block.str({});
    return static_cast<bool>(Out.flush());
  };
  int Status = exOk;
  std::ostringstream Block;
  TLineReader In(Input, MaxInputLine);
  std::string Line;
  bool Truncated = false;
  while (In.Next(Line, Truncated)) {
    Status = std::max(Status, RenderFormula(Line, Options, Write, Block, Truncated));
    if (Block.tellp() >= BlockSize && !WriteBlock(Block))
      return WriteError(Options);
  }
  if (!WriteBlock(Block))
    return WriteError(Options);
  if (!In.Error().empty())
    return UsageError("cannot read standard input: " + In.Error());
  return Status;
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): an allocation failure ends it as the runtime does
int main(int argc, char **argv) {
  std::ios::sync_with_stdio(false);
  TRenderOptions Options;
  std::string ConfigPath;
  std::optional<std::string> Formula;

  CLI::App App{"Checks formulas and shows their tokens, postfix form and drawing. Without "
               "FORMULA, reads one formula per line from standard input.",
               "zelmora-render"};
  App.set_version_flag("--version", "zelmora-render " ZELMORA_VERSION);
  App.add_option("--vars", Options.Variables, "Variable names, separated by blanks or commas")
      ->type_name("NAMES")
      ->default_str("X");
  auto *Config = App.add_option("--config", ConfigPath,
                                "Configuration file (default: formula.cfg beside the program)")
                     ->type_name("FILE");
  bool NoConfig = false;
  App.add_flag("--no-config", NoConfig, "Read no configuration file")->excludes(Config);
  App.add_option("--format", Options.Format, "Output format")
      ->check(
          CLI::IsMember(std::vector<std::string>(std::begin(KnownFormats), std::end(KnownFormats))))
      ->default_str("json");
  App.add_option("--metrics", Options.Metrics, "Measuring: character cells or the paint-box font")
      ->check(CLI::IsMember({"cell", "font"}))
      ->default_str("cell");
  auto *Scale = App.add_option("--scale", Options.Scale, "png and svg: device pixels per unit")
                    ->check(CLI::Range(1, 8))
                    ->type_name("N")
                    ->default_str("1");
  std::string EvalText;
  auto *Eval =
      App.add_option("--eval", EvalText, "json: the value at 'X=1.5; Y=2'")->type_name("VALUES");
  App.add_option(
         "--from", Options.From,
         "unicode: read each formula as UTF-8 with mathematical symbols (− · × ÷ π √ ² ½ "
         "|x|) and Cyrillic look-alike letters, and convert it to formula text first; "
         "latex, mathml: read it as LaTeX or as one-line MathML (UTF-8) and import it first")
      ->check(CLI::IsMember({"unicode", "latex", "mathml"}));
  App.add_flag("--preview", Options.Preview,
               "png, svg, ascii, latex, mathml, speech: draw an unfinished formula with its "
               "missing operands and closing parentheses added");
  std::string LanguageCode = "ru";
  App.add_option("--language", LanguageCode, "speech: the language it is spoken in")
      ->check(CLI::IsMember({"ru", "en"}))
      ->default_str("ru");
  auto *Output =
      App.add_option("-o", Options.OutputPath, "Write to FILE instead of standard output")
          ->type_name("FILE");
  App.add_option("FORMULA", Formula, "The formula; put -- before one that begins with -")
      ->type_name("");
  try {
    App.parse(argc, argv);
  } catch (const CLI::Success &Done) {
    return App.exit(Done); // --help, --version
  } catch (const CLI::ParseError &Error) {
    return UsageError(std::string(Error.what()) + " (see --help)");
  }

  Options.SpeechLanguage = LanguageOfCode(LanguageCode).value_or(TLanguage::Russian);
  if (Scale->count() > 0 && Options.Format != "png" && Options.Format != "svg")
    return UsageError("--scale applies to png and svg only");
  if (Eval->count() > 0) {
    if (const auto Error =
            ReadEvalValues(EvalText, Options.Variables, Options.EvalValues.emplace()))
      return UsageError(*Error);
  }
  const TFormatWriter Write = FindFormat(Options.Format);
  if (Write == nullptr)
    return UsageError("format " + Options.Format + " is not available in this build (it needs Qt)");
  if (FindMetrics(Options.Metrics) == nullptr)
    return UsageError("--metrics " + Options.Metrics +
                      " is not available in this build (it needs Qt)");
  if (Output->count() > 0 && Options.OutputPath.empty())
    return UsageError("-o needs a file name; without -o the results go to standard output");
  if (!NoConfig)
    Options.ConfigPath = Config->count() > 0 ? ConfigPath : DefaultConfigPath();
  PrepareFormat(Options); // before the output file, which a failed start would leave empty

  std::ofstream File;
  if (!Options.OutputPath.empty()) {
    File.open(Options.OutputPath, std::ios::binary);
    if (!File.is_open())
      return UsageError("cannot write " + Options.OutputPath);
  }
  std::ostream &Out = File.is_open() ? File : std::cout;

  // An unreadable configuration file is silently no file.
  const TNameTablesScope Tables(Options.ConfigPath, Options.Variables);
  if (Tables.ConfigCutShort())
    std::cerr << "zelmora-render: " << Options.ConfigPath << ": only its first "
              << (MaxConfigFileSize >> 20) << " MiB read, the rest ignored\n";
  const int Status = Formula ? RenderFormula(*Formula, Options, Write, Out)
                             : RenderLines(STDIN_FILENO, Options, Write, Out);
  if (Status == exUsage) // already said
    return Status;
  if (!Out.flush()) // a full disk, say: the results are lost, so this is no success
    return WriteError(Options);
  return Status;
}
