// Reading standard input line by line with a bounded line.
#include "render/InputLines.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zelmora {

namespace {

constexpr size_t ReadSize = 64 * 1024;

} // namespace

TLineReader::TLineReader(int Descriptor, size_t MaxLine)
    : FDescriptor(Descriptor), FMaxLine(MaxLine) {}

// Reads the next bytes once all before them are handed out; false when nothing more comes.
bool TLineReader::Fill() {
  if (FEnd)
    return false;
  FBuffer.resize(ReadSize);
  FStart = 0;
  ssize_t Got = 0;
  do
    Got = ::read(FDescriptor, FBuffer.data(), ReadSize);
  while (Got < 0 && errno == EINTR);
  if (Got < 0)
    FError = std::strerror(errno);
  FBuffer.resize(Got > 0 ? static_cast<size_t>(Got) : 0);
  FEnd = Got <= 0;
  return Got > 0;
}

bool TLineReader::Next(std::string &Line, bool &Truncated) {
  Line.clear();
  Truncated = false;
  bool Any = false;
  // One byte past the limit is kept, so that a CR that ends a line of exactly MaxLine bytes is
  // still seen as its line end.
  const size_t Keep = FMaxLine + 1;
  for (;;) {
    if (FStart == FBuffer.size() && !Fill())
      break;
    Any = true;
    const char *Begin = FBuffer.data() + FStart;
    const size_t Available = FBuffer.size() - FStart;
    const auto *NewLine = static_cast<const char *>(std::memchr(Begin, '\n', Available));
    const size_t Length = NewLine != nullptr ? static_cast<size_t>(NewLine - Begin) : Available;
    const size_t Taken = std::min(Length, Keep - std::min(Keep, Line.size()));
    Line.append(Begin, Taken);
    Truncated = Truncated || Taken < Length;
    FStart += Length;
    if (NewLine != nullptr) {
      ++FStart;
      break;
    }
  }
  if (!FError.empty())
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
