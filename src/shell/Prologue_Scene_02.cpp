/*
 * Fetches its two images by number and passes them, with its own settings, to AppendShakenCall.
 */
#include "shell/Prologue_Scene_02.h"

#include "engine/io/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Prologue_Scene_02);

void Prologue_Scene_02::Init() {
  Parent = ImageOf(static_cast<int>(ROOT::PARENT));
  Help = ImageOf(static_cast<int>(ROOT::HELP));
  AppendShakenCall(Parent.get(), Help.get(), {20, 30, 90, false, false});
}
