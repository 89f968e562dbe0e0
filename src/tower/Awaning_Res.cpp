/*
 * Finds its count text on waking and writes block counts into it; a count sent earlier is dropped.
 */
#include "tower/Awaning_Res.h"

#include <string>

#include "engine/io/ComponentRegistry.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Awaning_Res);

void Awaning_Res::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  txt_count = &dic_root[ROOT::COUNT]->RequireComponent<engine::Text>();
}

void Awaning_Res::ResCount(int value) {
  if (txt_count) txt_count->text(std::to_string(value));
}
