// How deep tables lie within tables in a laid-out rich-text document: the help target's check,
// which the help window's tests use too.
#ifndef ZELMORA_FUZZ_TABLEDEPTH_H
#define ZELMORA_FUZZ_TABLEDEPTH_H

#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace zelmora {

/// The most tables nested in one another at or below Frame (0 when there is none).
inline int TableDepth(QTextFrame *Frame) {
  int Deepest = 0;
  for (QTextFrame *Child : Frame->childFrames())
    Deepest = std::max(Deepest, TableDepth(Child));
  return Deepest + (qobject_cast<QTextTable *>(Frame) != nullptr ? 1 : 0);
}

} // namespace zelmora

#endif
