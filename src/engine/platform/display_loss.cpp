#include "engine/platform/display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace kastrell {
namespace {

int EndNow(Display*) {
  std::fputs("Kastrell cannot run: the connection to the display was lost\n", stderr);
  // Nothing may touch the display on the way out, and there is nothing to save.
  _exit(EXIT_FAILURE);
}

}  // namespace

void EndOnDisplayLoss() { XSetIOErrorHandler(EndNow); }

}  // namespace kastrell
