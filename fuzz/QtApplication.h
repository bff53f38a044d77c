// The Qt application of the fuzz targets that drive the toolkit (the monkey, the help file).
#ifndef ZELMORA_FUZZ_QTAPPLICATION_H
#define ZELMORA_FUZZ_QTAPPLICATION_H

namespace zelmora {

/// Makes the process's QApplication, on the offscreen platform unless QT_QPA_PLATFORM names
/// another, unless there is one already. It lives as long as the process, as a host's.
void EnsureQtApplication();

} // namespace zelmora

#endif
