/*
 * Looks up the label group among its children on waking.
 */
#include "puzzle/Mgr_BlockCount.h"

#include "engine/io/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Mgr_BlockCount);

void Mgr_BlockCount::Awake() { group = GetComponentInChildren<BlockCountUIGroup>(true); }
