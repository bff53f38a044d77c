// The edit's boundary: Qt's UTF-16 text to the Windows-1251 bytes the core reads, and back.
#ifndef ZELMORA_PLATFORM_QT_CODEPAGE_H
#define ZELMORA_PLATFORM_QT_CODEPAGE_H

#include <QString>

#include <string>
#include <string_view>

namespace zelmora {

/// The byte that stands for a character outside Windows-1251; the tokenizer refuses it as an
/// illegal symbol, so such a text never translates.
inline constexpr char UnmappedByte = '?';

/// One byte for each UTF-16 unit of \p Text, so that positions in both agree; a unit outside
/// the code page (a surrogate half included) becomes UnmappedByte.
[[nodiscard]] std::string ToCodePage(const QString &Text);
/// One UTF-16 unit for each byte of \p Bytes; 0x98, unassigned in the code page, gives U+0098.
[[nodiscard]] QString FromCodePage(std::string_view Bytes);

} // namespace zelmora

#endif
