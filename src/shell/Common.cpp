#include "shell/Common.h"

#include "shell/GPGS.h"
#include "shell/Mgr_Admob.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_BackButton.h"
#include "shell/Mgr_Idle.h"
#include "shell/Mgr_Popup.h"

void Common::MonoSingletones() {
  Mgr_Audio::instance();
  Mgr_Popup::instance();
  Mgr_Idle::instance();
  Mgr_Admob::instance();
  Mgr_BackButton::instance();
  GPGS::instance();
}
