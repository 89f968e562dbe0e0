/*
 * Fills the storey map from the child objects, gives each storey its number, and later passes
 * builds on to them.
 */
#include "tower/Mgr_Floor.h"

#include "engine/io/ComponentRegistry.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Mgr_Floor);

void Mgr_Floor::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  for (const auto& [number, storey] : dic_root) storey->Init(number);
}

void Mgr_Floor::UpdateFloor(int newbuild) {
  for (const auto& [number, storey] : dic_root) storey->UpdateData(newbuild);
}
