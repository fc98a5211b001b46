#pragma once

#include "engine/core/template.h"

namespace kastrell {

/// A question with OK and Cancel, for ModalManager.
Template AlertModalTemplate();
/// A notice with OK alone.
Template NotificationModalTemplate();
/// The same with a close button, for a notice that may be dismissed without its OK.
Template ClosableNotificationModalTemplate();

}  // namespace kastrell
