// Reading a file descriptor line by line, each line kept only as far as its reader needs: the
// one bounded line reader of the configuration file and of the renderer's standard input.
#ifndef ZELMORA_PLATFORM_LINEREADER_H
#define ZELMORA_PLATFORM_LINEREADER_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace zelmora {

/// What a line reader does with the TABs and blanks that begin a line.
enum TLeadingBlanks : uint8_t {
  lbKeep, ///< They are part of the line and count against its bound.
  lbDrop, ///< They are read past before the bound counts: a configuration line.
};

/// No bound on the bytes a reader reads.
inline constexpr uint64_t NoByteBound = UINT64_MAX;

/// Reads a file descriptor line by line, lines ending in LF or CR LF (the last may have none).
/// The rest of a line longer than the bound is read past without being kept, so a line of any
/// length costs at most the bound in memory. Lines may hold any byte. The descriptor stays the
/// caller's: the reader never closes it. One thread uses a reader at a time.
class TLineReader {
public:
  /// A reader of at most \p MaxBytes bytes of \p Descriptor: the lines that end within them.
  /// A line that the bound cuts is not handed out, since its end is not known.
  TLineReader(int Descriptor, size_t MaxLine, TLeadingBlanks Leading = lbKeep,
              uint64_t MaxBytes = NoByteBound);

  /// The next line without its line end, cut to its first MaxLine bytes. [out] \p Truncated:
  /// whether bytes were dropped. False at the end of the input and after a failed read.
  bool Next(std::string &Line, bool &Truncated);
  /// Why reading stopped early (the system's text, "Is a directory", say); empty at the end.
  [[nodiscard]] const std::string &Error() const { return FError; }
  /// Whether the input went on past MaxBytes, its rest unread.
  [[nodiscard]] bool CutShort() const { return FCutShort; }

private:
  bool Fill();

  int FDescriptor;
  size_t FMaxLine;
  TLeadingBlanks FLeading;
  uint64_t FLeft; ///< The bytes still to be read within MaxBytes.
  bool FCutShort = false;
  std::string FBuffer; ///< The last bytes read; those from FStart on are not handed out yet.
  size_t FStart = 0;
  bool FEnd = false;
  std::string FError;
};

} // namespace zelmora

#endif
