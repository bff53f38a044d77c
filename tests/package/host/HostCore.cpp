// A host of the core: translates a formula and lays it out on a plain root.
#include "language/ConfigFile.h"
#include "language/FuncOper.h"
#include "language/ITParser.h"
#include "typeset/GrafRepr.h"

#include <cstdio>

using namespace zelmora;

int main() {
  LoadNameTables("");
  RegisterVariables("X");
  TExprParser Parser;
  Parser.Scan("sin(x)/2");
  Parser.Translate();
  TElement Root;
  Parser.BuildTree(&Root);
  const TElement *Formula = Parser.Status == 0 ? Root.Child(0) : nullptr;
  const bool LaidOut = Formula != nullptr && Formula->Width > 0 && Formula->Height > 0;
  if (Formula != nullptr)
    std::printf("status %d, %d x %d\n", Parser.Status, Formula->Width, Formula->Height);
  Root.Done();
  FreeNameTables();
  return LaidOut ? 0 : 1;
}
