#include "model/deployment.h"

namespace kastrell {

Deployment::Deployment()
    : serverUrl{SERVER_URL},
      apiKey{API_KEY},
      adAppKey{AD_APP_KEY},
      privacyUrl{PRIVACY_URL},
      communityUrl{COMMUNITY_URL},
      videosUrl{VIDEOS_URL},
      platformName{PLATFORM_NAME},
      uploadBuilds{UPLOAD_BUILDS != 0} {}

}  // namespace kastrell
