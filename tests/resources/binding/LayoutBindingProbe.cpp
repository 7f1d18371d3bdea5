// Compiles the binding that the build made from a faulty layout; the test expects the compiler to stop here.
#include "MainWindowBinding.h"
