// The toolkit's beep in a test program: this definition takes the place of the toolkit's own
// for the whole program, so a test hears the beeps the product asks the system for, with no
// hook in the product. The offscreen platform would sound nothing anyway.
#include "BeepCounter.h"

#include <QApplication>

namespace {

int Beeps = 0;

} // namespace

void QApplication::beep() { ++Beeps; }

int zelmora::test::BeepsHeard() { return Beeps; }
