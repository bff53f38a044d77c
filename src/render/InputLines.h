// The renderer's standard input in batch mode: one formula per line, each kept only as far as
// a formula can need.
#ifndef ZELMORA_RENDER_INPUTLINES_H
#define ZELMORA_RENDER_INPUTLINES_H

#include <cstddef>
#include <string>

namespace zelmora {

/// The most bytes of a line the renderer keeps. A formula of more than 255 characters can only
/// be refused as too long, so the rest of a longer line is read past and dropped: a line of any
/// length then costs no more memory than this.
inline constexpr size_t MaxInputLine = 64 * 1024;

/// Reads a file descriptor line by line, lines ending in LF or CR LF (the last may have none).
class TLineReader {
public:
  explicit TLineReader(int Descriptor, size_t MaxLine = MaxInputLine);

  /// The next line without its line end, cut to its first MaxLine bytes. [out] \p Truncated:
  /// whether bytes were dropped. False at the end of the input and after a failed read.
  bool Next(std::string &Line, bool &Truncated);
  /// Why reading stopped early (the system's text, "Is a directory", say); empty at the end.
  [[nodiscard]] const std::string &Error() const { return FError; }

private:
  bool Fill();

  int FDescriptor;
  size_t FMaxLine;
  std::string FBuffer; ///< The last bytes read; those from FStart on are not handed out yet.
  size_t FStart = 0;
  bool FEnd = false;
  std::string FError;
};

} // namespace zelmora

#endif
