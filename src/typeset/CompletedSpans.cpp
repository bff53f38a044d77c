// Spans of a completed text's tree.
#include "CompletedSpans.h"

#include <algorithm>

namespace zelmora {

namespace {

// Walks an element tree built from a completed text, first to find the bracketed elements whose
// span ends on an added closing parenthesis, then to rewrite spans as typed positions.
// AddedClosingsOf has to run before SpansToTyped, since it compares Span.Last with positions in
// the completed text.
bool IsAddedClose(const TTextCompletion &Completion, int32_t At) {
  return std::any_of(Completion.Added.begin(), Completion.Added.end(),
                     [At](const TAddition &A) { return A.What == adClose && A.At == At; });
}

void CollectAddedClosings(const TElement &E, const TTextCompletion &Completion,
                          std::vector<const TElement *> &Found) {
  // An empty span's Last lies before its First and marks no character of its own, so it must not
  // match an added parenthesis there.
  if (E.Bracketed && !E.Span.Empty() && IsAddedClose(Completion, E.Span.Last))
    Found.push_back(&E);
  for (int32_t I = 0; I < E.Count; ++I)
    CollectAddedClosings(*E.Child(I), Completion, Found);
}

void MoveSpan(TElement &E, const TTextCompletion &Completion) {
  if (!E.Span.Empty()) // the typed characters up to Last are those before Last + 1
    E.Span = {TypedPosOf(Completion, E.Span.First), TypedPosOf(Completion, E.Span.Last + 1) - 1};
  for (int32_t I = 0; I < E.Count; ++I)
    MoveSpan(*E.Child(I), Completion);
}

} // namespace

std::vector<const TElement *> AddedClosingsOf(const TElement &Root,
                                              const TTextCompletion &Completion) {
  std::vector<const TElement *> Found;
  CollectAddedClosings(Root, Completion, Found);
  return Found;
}

void SpansToTyped(TElement &Root, const TTextCompletion &Completion) { MoveSpan(Root, Completion); }

} // namespace zelmora
