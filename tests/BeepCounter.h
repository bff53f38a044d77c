// The system beep as the Qt test programs hear it.
#ifndef ZELMORA_TESTS_BEEPCOUNTER_H
#define ZELMORA_TESTS_BEEPCOUNTER_H

namespace zelmora::test {

/// How often the program has called the toolkit's beep (QApplication::beep) so far.
[[nodiscard]] int BeepsHeard();

} // namespace zelmora::test

#endif
