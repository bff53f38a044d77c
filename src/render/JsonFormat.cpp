// The json format: one JSON object per formula, on one line.
#include "render/Formats.h"

#include "language/Faults.h"
#include "language/ITParser.h"
#include "language/ItpUtils.h"
#include "language/TextCompletion.h"
#include "render/JsonWriter.h"

#include <string>
#include <vector>

namespace zelmora {

namespace {

void WriteToken(TJsonWriter &Json, const TToken &Token) {
  Json.BeginObject();
  Json.Key("text");
  Json.String(Token.Text.View());
  Json.Key("pos");
  Json.Int(Token.Pos);
  Json.Key("kind");
  Json.String(TokenKindName(Token.Kind));
  Json.Key("arg");
  Json.Int(Token.Arg);
  Json.EndObject();
}

void WriteTokens(TJsonWriter &Json, const TExprParser &Parser) {
  Json.BeginArray();
  for (int32_t I = 1; I <= Parser.TokenCount && I <= MaxItems; ++I)
    WriteToken(Json, Parser.Tokens[I]);
  Json.EndArray();
}

// Up to and including the end item; null unless the translation ended without a fatal status.
void WritePostfix(TJsonWriter &Json, const TExprParser &Parser) {
  if (Parser.IsFatal()) {
    Json.Null();
    return;
  }
  Json.BeginArray();
  for (int32_t I = 1; I <= MaxItems; ++I) {
    WriteToken(Json, Parser.Postfix[I]);
    if (Parser.Postfix[I].Kind == tkEnd)
      break;
  }
  Json.EndArray();
}

void WriteNames(TJsonWriter &Json, const std::vector<std::string> &Names) {
  Json.BeginArray();
  for (const std::string &Name : Names)
    Json.String(Name);
  Json.EndArray();
}

void WriteCount(TJsonWriter &Json, int32_t Count) {
  if (Count < 0)
    Json.Null();
  else
    Json.Int(Count);
}

// The help the dialog's hint gives: the names near an unknown one, the count a call takes.
void WriteFaultHelp(TJsonWriter &Json, const TExprParser &Parser,
                    const std::vector<TFault> &Faults) {
  const TFaultHelp Help = FaultHelpOf(Parser.Status, Faults);
  Json.Key("suggestions");
  WriteNames(Json, Help.Suggestions);
  Json.Key("expectedArgs");
  WriteCount(Json, Help.ExpectedArgs);
}

// Each fault with its place, and the help of its kind.
void WriteFaults(TJsonWriter &Json, const std::vector<TFault> &Faults) {
  Json.BeginArray();
  for (const TFault &Fault : Faults) {
    Json.BeginObject();
    Json.Key("status");
    Json.Int(Fault.Status);
    Json.Key("message");
    Json.String(StatusMessageOf(Fault.Status));
    Json.Key("pos");
    Json.Int(Fault.Pos);
    Json.Key("span");
    if (Fault.Span.Empty()) {
      Json.Null();
    } else {
      Json.BeginArray();
      Json.Int(Fault.Span.First);
      Json.Int(Fault.Span.Last);
      Json.EndArray();
    }
    if (Fault.Status == stUnknownName) {
      Json.Key("suggestions");
      WriteNames(Json, Fault.Help.Suggestions);
    } else if (Fault.Status == stWrongArgCount) {
      Json.Key("expectedArgs");
      WriteCount(Json, Fault.Help.ExpectedArgs);
    }
    Json.EndObject();
  }
  Json.EndArray();
}

// What an unfinished text is drawn as: the tree of its completion and what was added to it.
void WritePreview(TJsonWriter &Json, const TTextCompletion *Completion,
                  TCompletedTreeWriter WriteCompletedTree) {
  if (Completion == nullptr) {
    Json.Null();
    return;
  }
  Json.BeginObject();
  Json.Key("tree");
  WriteCompletedTree(Json, *Completion);
  Json.Key("added");
  Json.BeginArray();
  for (const TAddition &A : Completion->Added) {
    Json.BeginObject();
    Json.Key("pos");
    Json.Int(A.Pos);
    Json.Key("what");
    Json.String(A.What == adOperand ? "operand" : ")");
    Json.EndObject();
  }
  Json.EndArray();
  Json.EndObject();
}

} // namespace

void WriteJson(const TFormulaResult &Result, std::ostream &Out) {
  const TExprParser &Parser = Result.Parser;
  thread_local std::string Line; // kept between formulas, so that its buffer is reused
  Line.clear();
  TJsonWriter Json(Line);
  Json.BeginObject();
  if (Result.Source) {
    Json.Key("source");
    Json.Utf8String(*Result.Source);
  }
  Json.Key("text");
  Json.String(Result.Text);
  if (Result.Truncated) { // only then: the lines of every other formula stay as they were
    Json.Key("truncated");
    Json.Bool(true);
  }
  Json.Key("normalized");
  Json.String(NormalizeFormula(Result.Text));
  Json.Key("status");
  Json.Int(Parser.Status);
  Json.Key("message");
  Json.String(Parser.StatusMessage());
  Json.Key("fatal");
  Json.Bool(Parser.IsFatal());
  Json.Key("errorPos");
  Json.Int(Parser.ErrorPos);
  Json.Key("tokens");
  WriteTokens(Json, Parser);
  Json.Key("postfix");
  WritePostfix(Json, Parser);
  Json.Key("tree");
  const TMetrics *Metrics = FindMetrics(Result.Options.Metrics);
  Metrics->Tree(Json, Parser);
  if (Result.Eval != nullptr)
    WriteEvalValue(Json, *Result.Eval);
  const std::vector<TFault> Faults = FaultsOf(Parser, Result.Text);
  WriteFaultHelp(Json, Parser, Faults);
  Json.Key("preview");
  WritePreview(Json, Result.Completion, Metrics->CompletedTree);
  Json.Key("faults");
  WriteFaults(Json, Faults);
  Json.EndObject();
  Line += '\n';
  Out << Line;
}

void WriteImportError(std::string_view Source, std::string_view Reason, std::ostream &Out) {
  std::string Line;
  TJsonWriter Json(Line);
  Json.BeginObject();
  Json.Key("source");
  Json.Utf8String(Source);
  Json.Key("importError");
  Json.String(Reason);
  Json.EndObject();
  Line += '\n';
  Out << Line;
}

} // namespace zelmora
