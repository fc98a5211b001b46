#pragma once

namespace kastrell {

/// Gives the outside services their desktop forms, which answer that there is nothing there: no
/// advertisement, no player, no update and no review.
void ProvideDesktopServices();

}  // namespace kastrell
