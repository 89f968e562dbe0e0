#include "shell/Mgr_Admob.h"

#include "engine/io/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Mgr_Admob);
