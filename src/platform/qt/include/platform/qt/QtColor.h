// The core's colours (TColor, 0x00BBGGRR) as Qt's, in one place.
#ifndef ZELMORA_PLATFORM_QT_QTCOLOR_H
#define ZELMORA_PLATFORM_QT_QTCOLOR_H

#include "platform/Canvas.h"

#include <QColor>

namespace zelmora {

/// \p Color as Qt's colour, with \p Alpha (0 to 255). Any thread.
[[nodiscard]] inline QColor QColorOf(TColor Color, int Alpha = 255) {
  return {static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
          static_cast<int>((Color >> 16) & 0xFF), Alpha};
}

} // namespace zelmora

#endif
