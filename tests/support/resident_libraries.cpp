// Keeps every shared library mapped until the process ends. The graphics driver and the font
// library are unloaded at shutdown with allocations of their own still held, and the leak checker
// could then neither name them nor tell them from ours; resident, they can be suppressed by name.
#include <dlfcn.h>

extern "C" int dlclose(void*) { return 0; }
