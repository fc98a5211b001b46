/*
 * Starts the online core as a task when the scene starts, passing on the configured environment
 * name.
 */
#include "shell/startup/initialize_online_services.h"

#include "engine/platform/outside/online_core.h"

namespace kastrell {

void InitializeOnlineServices::OnStart() {
  StartTask(OnlineCore::Instance().Initialize({.environmentName = environment}));
}

}  // namespace kastrell
