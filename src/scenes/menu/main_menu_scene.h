#pragma once

namespace kastrell {

/// The front page. It also carries the start-up services.
void BuildMainMenuScene();

}  // namespace kastrell
