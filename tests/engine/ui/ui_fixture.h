#pragma once

#include "scenes/widgets/widgets.h"
#include "support/app_fixture.h"

namespace kastrell {

/// An empty canvas with one pixel to the unit.
class UiFixture : public AppFixture {
 protected:
  Object& canvas = ScreenCanvas();
};

}  // namespace kastrell
