#include "shell/Mgr_Idle.h"

#include "engine/io/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Mgr_Idle);

void Mgr_Idle::OnApplicationFocus(bool focus) {
  isFocus = focus;
  OnAppFocus.Raise(focus);
}
