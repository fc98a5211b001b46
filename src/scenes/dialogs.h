#pragma once

#include "engine/core/template.h"

namespace kastrell {

/// A question with OK and Cancel, for ModalManager.
Template AlertModalTemplate();
/// A notice with OK alone.
Template NotificationModalTemplate();

}  // namespace kastrell
