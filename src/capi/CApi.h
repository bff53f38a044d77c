// The C interface's objects behind its opaque handles, and the guard that keeps every
// exception on this side of the boundary.
#ifndef ZELMORA_CAPI_CAPI_H
#define ZELMORA_CAPI_CAPI_H

#include "zelmora.h"

#include "eval/Bindings.h"
#include "eval/Program.h"
#include "language/Translation.h"

#include <new>
#include <string>
#include <string_view>

struct zelmora_translation {
  zelmora::TTranslation Value;
};

struct zelmora_bindings {
  zelmora::TBindings Value;
  std::string Message; ///< Why the last bind call refused its name; "" when it bound.
};

struct zelmora_program {
  zelmora::TProgram Value;
};

namespace zelmora {

/// Runs \p Body and returns its status; an exception becomes ZELMORA_ERROR_MEMORY or
/// ZELMORA_ERROR_INTERNAL, so none crosses into C.
template <typename TBody> int Guarded(TBody &&Body) noexcept {
  try {
    return Body();
  } catch (const std::bad_alloc &) {
    return ZELMORA_ERROR_MEMORY;
  } catch (...) {
    return ZELMORA_ERROR_INTERNAL;
  }
}

/// Copies \p Text into the caller's \p Buffer of \p Capacity bytes, NUL-terminated; as much as
/// fits and ZELMORA_ERROR_BUFFER when it does not fit whole.
int CopyText(std::string_view Text, char *Buffer, size_t Capacity);

} // namespace zelmora

#endif
