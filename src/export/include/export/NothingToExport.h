// Whether a formula has something to export, and if not, why.
#ifndef ZELMORA_EXPORT_NOTHINGTOEXPORT_H
#define ZELMORA_EXPORT_NOTHINGTOEXPORT_H

#include <cstdint>
#include <string_view>

namespace zelmora {

class TElement;

/// The reason when the builder left no element under the root, as for an empty formula.
inline constexpr std::string_view EmptyFormulaMessage = "Empty formula";

/// Why a formula gives nothing to export: the status message when \p Status is fatal (no tree
/// is built then), EmptyFormulaMessage when \p Root holds no element; empty when there is
/// something to export.
[[nodiscard]] std::string_view NothingToExport(int32_t Status, const TElement &Root);

} // namespace zelmora

#endif
