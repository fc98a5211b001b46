#pragma once

namespace kastrell {

/// Ends the program at once when the connection to the X display breaks. The display library
/// would otherwise call exit, whose destructors then wait for the dead display for ever.
void EndOnDisplayLoss();

}  // namespace kastrell
