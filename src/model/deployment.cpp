#include "model/deployment.h"

namespace kastrell {

// NOLINTBEGIN(readability-redundant-string-init): each is empty unless the build sets it
Deployment::Deployment()
    : serverUrl{SERVER_URL},
      apiKey{API_KEY},
      adAppKey{AD_APP_KEY},
      privacyUrl{PRIVACY_URL},
      communityUrl{COMMUNITY_URL},
      videosUrl{VIDEOS_URL},
      platformName{PLATFORM_NAME},
      uploadBuilds{UPLOAD_BUILDS != 0} {}
// NOLINTEND(readability-redundant-string-init)

}  // namespace kastrell
