#pragma once
#include "shell/MonoSingleton.h"

// Long-lived manager created with the others on the title screen; its work arrives
// with the tower screens.
class Mgr_Admob : public MonoSingleton<Mgr_Admob> {};
