// Require: the fuzz targets' invariant check, and the exception that reports a broken one.
#ifndef ZELMORA_FUZZ_REQUIRE_H
#define ZELMORA_FUZZ_REQUIRE_H

#include <stdexcept>
#include <string_view>

namespace zelmora {

/// An invariant that an input broke; what() reads "invariant broken: <what>[: <detail>]".
class TBrokenInvariant : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Throws TBrokenInvariant for \p What (and \p Detail when given) unless \p Holds. Unlike
/// assert, it holds in every build; the guards of the entry points free what the input made.
void Require(bool Holds, std::string_view What, std::string_view Detail = {});

} // namespace zelmora

#endif
