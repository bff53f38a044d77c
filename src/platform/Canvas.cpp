// TCanvas's vtable anchor.
#include "platform/Canvas.h"

namespace zelmora {

TCanvas::~TCanvas() = default;

} // namespace zelmora
