// Reading a file descriptor line by line with a bounded line.
#include "platform/LineReader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zelmora {

namespace {

constexpr size_t ReadSize = 64 * 1024;

constexpr bool IsBlank(char C) { return C == ' ' || C == '\t'; }

} // namespace

TLineReader::TLineReader(int Descriptor, size_t MaxLine, TLeadingBlanks Leading, uint64_t MaxBytes)
    : FDescriptor(Descriptor), FMaxLine(MaxLine), FLeading(Leading), FLeft(MaxBytes) {}

// Reads the next bytes once all before them are handed out; false when nothing more comes.
// One byte past the byte bound is asked for, to tell whether the input goes on.
bool TLineReader::Fill() {
  if (FEnd)
    return false;
  const size_t Wanted = FLeft < ReadSize ? static_cast<size_t>(FLeft) + 1 : ReadSize;
  FBuffer.resize(Wanted);
  FStart = 0;
  ssize_t Got = 0;
  do
    Got = ::read(FDescriptor, FBuffer.data(), Wanted);
  while (Got < 0 && errno == EINTR);
  if (Got < 0)
    FError = std::strerror(errno);
  size_t Kept = Got > 0 ? static_cast<size_t>(Got) : 0;
  FEnd = Got <= 0;
  if (Kept > FLeft) {
    Kept = static_cast<size_t>(FLeft);
    FCutShort = true;
    FEnd = true;
  }
  FLeft -= Kept;
  FBuffer.resize(Kept);
  return Kept > 0;
}

bool TLineReader::Next(std::string &Line, bool &Truncated) {
  Line.clear();
  Truncated = false;
  bool Any = false;
  bool Leading = FLeading == lbDrop; // still reading past the line's leading blanks
  // One byte past the limit is kept, so that a CR that ends a line of exactly MaxLine bytes is
  // still seen as its line end.
  const size_t Keep = FMaxLine + 1;
  bool LineEnd = false;
  for (;;) {
    if (FStart == FBuffer.size() && !Fill())
      break;
    Any = true;
    const char *Begin = FBuffer.data() + FStart;
    const size_t Available = FBuffer.size() - FStart;
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): bytes, not a C string
    const auto *NewLine = static_cast<const char *>(std::memchr(Begin, '\n', Available));
    const size_t Length = NewLine != nullptr ? static_cast<size_t>(NewLine - Begin) : Available;
    size_t Skipped = 0;
    while (Leading && Skipped < Length && IsBlank(Begin[Skipped]))
      ++Skipped;
    Leading = Leading && Skipped == Length;
    const size_t Rest = Length - Skipped;
    const size_t Taken = std::min(Rest, Keep - std::min(Keep, Line.size()));
    Line.append(Begin + Skipped, Taken);
    Truncated = Truncated || Taken < Rest;
    FStart += Length;
    if (NewLine != nullptr) {
      ++FStart;
      LineEnd = true;
      break;
    }
  }
  if (!FError.empty() || (FCutShort && !LineEnd))
    return false;
  if (!Truncated && !Line.empty() && Line.back() == '\r')
    Line.pop_back();
  if (Line.size() > FMaxLine) {
    Line.resize(FMaxLine);
    Truncated = true;
  }
  return Any;
}

} // namespace zelmora
