// Hints "short|long": the part before the first "|" is the widget's tooltip, with the error
// marker (character 127) drawn as a visible glyph; the raw hint stays readable.
#ifndef ZELMORA_PLATFORM_QT_HINTS_H
#define ZELMORA_PLATFORM_QT_HINTS_H

#include <QString>

class QWidget;

namespace zelmora {

/// The character that marks a place in a hint.
inline constexpr char16_t HintMarker = 127;
/// The glyph the tooltip shows for HintMarker: it points back at the character before it.
inline constexpr char16_t HintMarkerGlyph = 0x25C0;

/// What starts a new line in a hint.
inline constexpr char16_t HintLineBreak = u'\n';

/// Gives \p Target the hint \p Hint: its tooltip becomes ShortHint(Hint), HTML-escaped, with
/// each HintMarker shown as HintMarkerGlyph and each HintLineBreak as a new line; an empty short
/// hint removes the tooltip. The tooltip of \p Target, when it is showing, shows the new text.
/// On the widget's thread.
void SetHint(QWidget *Target, const QString &Hint);
/// SetHint (on the widget's thread), with \p Heading, unless empty, on a first line of its own
/// in the tooltip, above the short hint, or alone when the short hint is empty; the raw hint
/// stays \p Hint.
void SetHint(QWidget *Target, const QString &Hint, const QString &Heading);
/// The raw hint last given to \p Target; empty when none. On the widget's thread.
[[nodiscard]] QString Hint(const QWidget *Target);
/// The text before the first "|" of \p Hint; the whole text when it has none. Any thread.
[[nodiscard]] QString ShortHint(const QString &Hint);

} // namespace zelmora

#endif
