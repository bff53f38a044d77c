// The help file's markup reduced to what a help file needs, before the help window
// (platform/qt/Help.h) lays it out. Standard library only, so that it is tested and fuzzed
// without a window.
#ifndef ZELMORA_PLATFORM_HELPMARKUP_H
#define ZELMORA_PLATFORM_HELPMARKUP_H

#include <string>
#include <string_view>

namespace zelmora {

/// The help file's HTML (UTF-8) reduced to what a help file needs, so that no file can make the
/// help window hang or crash: headings, paragraphs, preformatted text, lists, links and anchors,
/// tables of at most two levels with their border and spacing, bold, italic, code, sub- and
/// superscripts, breaks and rules; at most twelve of them open at once. Other tags are dropped
/// with their content kept as text (scripts and styles with theirs); deeper elements lose their
/// tags alike. The title is kept. A file goes only as far as 256 KiB of markup. The result is
/// well formed. Any thread may call it.
[[nodiscard]] std::string HelpMarkup(std::string_view Html);

} // namespace zelmora

#endif
