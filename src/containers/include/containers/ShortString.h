// ShortString<N>: a fixed-capacity string of at most N single-byte characters.
//
// It is trivially copyable, so records that hold one (tokens, postfix items, the caller's
// formula buffer) are copied whole and never allocate.
#ifndef ZELMORA_CONTAINERS_SHORTSTRING_H
#define ZELMORA_CONTAINERS_SHORTSTRING_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zelmora {

template <size_t N> struct ShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");

  uint8_t Length = 0; ///< Characters in use.
  char Chars[N] = {}; ///< Chars[0 .. Length - 1] are the text; the rest is unspecified.

  ShortString() = default;
  /// The first N characters of \p S.
  ShortString(std::string_view S) { Assign(S); } // NOLINT: implicit by design, like a literal

  /// Replaces the text with the first N characters of \p S.
  void Assign(std::string_view S) {
    Length = static_cast<uint8_t>(std::min(S.size(), N));
    if (Length > 0)
      std::memmove(Chars, S.data(), Length);
  }
  [[nodiscard]] static constexpr size_t Capacity() { return N; }
  [[nodiscard]] std::string_view View() const { return {Chars, Length}; }
  [[nodiscard]] std::string Str() const { return std::string(View()); }
  [[nodiscard]] bool Empty() const { return Length == 0; }
  [[nodiscard]] size_t Size() const { return Length; }

  friend bool operator==(const ShortString &A, const ShortString &B) {
    return A.View() == B.View();
  }
  friend bool operator==(const ShortString &A, std::string_view B) { return A.View() == B; }
};

} // namespace zelmora

#endif
