// The json format's tree, built with the character-cell defaults.
#include "render/TreeJson.h"

#include "language/ITParser.h"
#include "render/JsonWriter.h"
#include "typeset/FormulaLayout.h"
#include "typeset/TextElements.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace zelmora {

static void AppendInt(std::string &Out, int64_t Value) {
  if (Value >= 0 && Value <= 9) { // most coordinates and sizes of a character-cell tree
    Out += static_cast<char>('0' + Value);
    return;
  }
  char Digits[24];
  const auto Result = std::to_chars(Digits, Digits + sizeof Digits, Value);
  Out.append(Digits, Result.ptr);
}

// Written straight as text, each key with its punctuation in one piece: the tree is most of a
// json line, and key by key through the writer it would cost more than all the rest.
void AppendElement(std::string &Out, const TElement &E) {
  Out += "{\"type\":\"";
  Out += E.ClassName();
  Out += "\",\"kind\":";
  AppendInt(Out, E.Kind);
  Out += ",\"text\":";
  if (std::all_of(E.Text.begin(), E.Text.end(),
                  [](char C) { return C >= ' ' && C <= '~' && C != '"' && C != '\\'; })) {
    Out += '"';
    Out += E.Text;
    Out += '"';
  } else {
    TJsonWriter(Out).String(E.Text);
  }
  Out += ",\"x\":";
  AppendInt(Out, E.X);
  Out += ",\"y\":";
  AppendInt(Out, E.Y);
  Out += ",\"width\":";
  AppendInt(Out, E.Width);
  Out += ",\"height\":";
  AppendInt(Out, E.Height);
  Out += ",\"lineTop\":";
  AppendInt(Out, E.LineTop);
  Out += E.Bracketed ? ",\"bracketed\":true" : ",\"bracketed\":false";
  Out += ",\"priority\":";
  AppendInt(Out, E.Priority);
  Out += ",\"savedPriority\":";
  AppendInt(Out, E.SavedPriority);
  Out += ",\"span\":[";
  AppendInt(Out, E.Span.First);
  Out += ',';
  AppendInt(Out, E.Span.Last);
  Out += "],\"children\":[";
  for (int32_t I = 0; I < E.Count; ++I) {
    if (I > 0)
      Out += ',';
    AppendElement(Out, *E.Child(I));
  }
  Out += IsPlaceholder(E) ? "],\"placeholder\":true}" : "]}";
}

// The same object as the writer's next value.
static void WriteElement(TJsonWriter &Json, const TElement &E) {
  thread_local std::string Text; // kept between formulas, so that its buffer is reused
  Text.clear();
  AppendElement(Text, E);
  Json.Raw(Text);
}

void WriteBuiltTree(TJsonWriter &Json, const TElement &Root) {
  if (Root.Count == 0)
    Json.Null();
  else
    WriteElement(Json, Root.Count == 1 ? *Root.Child(0) : Root);
}

void WriteTree(TJsonWriter &Json, const TExprParser &Parser) {
  TFormulaLayout Layout(nullptr);
  Layout.Build(Parser);
  WriteBuiltTree(Json, Layout.Root());
}

void WriteCompletedTree(TJsonWriter &Json, const TTextCompletion &Completion) {
  TFormulaLayout Layout(nullptr);
  Layout.Build(Completion);
  WriteBuiltTree(Json, Layout.Root());
}

} // namespace zelmora
