#pragma once

// All the builders, for a file that lays out a screen.
#include "scenes/widgets/containers.h"
#include "scenes/widgets/controls.h"
#include "scenes/widgets/labels.h"
#include "scenes/widgets/popup_frame.h"
