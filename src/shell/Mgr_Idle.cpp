#include "shell/Mgr_Idle.h"

#include "engine/io/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Mgr_Idle);
