// The json format's tree, built with the character-cell defaults.
#include "render/TreeJson.h"

#include "language/ITParser.h"
#include "render/JsonWriter.h"
#include "typeset/GrafRepr.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace zelmora {

// The class name as the type was declared, without the namespace.
static std::string ClassName(const TElement &E) {
  const char *Mangled = typeid(E).name();
  int Status = 0;
  std::unique_ptr<char, void (*)(void *)> Name(
      abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status), std::free);
  std::string_view Full = Status == 0 && Name ? Name.get() : Mangled;
  if (const size_t Colons = Full.rfind("::"); Colons != std::string_view::npos)
    Full.remove_prefix(Colons + 2);
  return std::string(Full);
}

static void WriteInt(TJsonWriter &Json, std::string_view Key, int64_t Value) {
  Json.Key(Key);
  Json.Int(Value);
}

void WriteElement(TJsonWriter &Json, const TElement &E) {
  Json.BeginObject();
  Json.Key("type");
  Json.String(ClassName(E));
  WriteInt(Json, "kind", E.Kind);
  Json.Key("text");
  Json.String(E.Text);
  WriteInt(Json, "x", E.X);
  WriteInt(Json, "y", E.Y);
  WriteInt(Json, "width", E.Width);
  WriteInt(Json, "height", E.Height);
  WriteInt(Json, "lineTop", E.LineTop);
  Json.Key("bracketed");
  Json.Bool(E.Bracketed);
  WriteInt(Json, "priority", E.Priority);
  WriteInt(Json, "savedPriority", E.SavedPriority);
  Json.Key("children");
  Json.BeginArray();
  for (int32_t I = 0; I < E.Count; ++I)
    WriteElement(Json, *E.Child(I));
  Json.EndArray();
  Json.EndObject();
}

void WriteTree(TJsonWriter &Json, const TExprParser &Parser) {
  if (Parser.IsFatal()) {
    Json.Null();
    return;
  }
  TOwned<TElement> Root(new TElement);
  Parser.BuildTree(Root.get());
  WriteElement(Json, *Root);
}

} // namespace zelmora
