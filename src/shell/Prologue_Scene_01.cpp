/*
 * Fetches the phone and exclamation images by number and hands both to AppendShakenCall, which
 * adds the animation.
 */
#include "shell/Prologue_Scene_01.h"

#include "engine/io/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Prologue_Scene_01);

void Prologue_Scene_01::Init() {
  Phone = ImageOf(static_cast<int>(ROOT::PHONE));
  Exc = ImageOf(static_cast<int>(ROOT::EXCLAMATION));
  AppendShakenCall(Phone.get(), Exc.get(), {30, 50, 90, false, false});
}
