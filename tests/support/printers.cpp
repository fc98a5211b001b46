#include "support/printers.h"

namespace kastrell {

void PrintTo(const Color& color, std::ostream* out) { *out << '#' << color.ToHex(); }

}  // namespace kastrell
