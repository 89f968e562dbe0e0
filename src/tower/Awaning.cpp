/*
 * Keeps five block counts in step with the store: Start fills in all of them once, then each
 * change event rewrites the one it names.
 */
#include "tower/Awaning.h"

#include "data/GlobalData.h"
#include "engine/io/ComponentRegistry.h"
#include "shell/TREE.h"

ENGINE_REGISTER_COMPONENT(Awaning);

using Block = GlobalData::UserData::Resources::Block;

void Awaning::Awake() {
  TREE::GetChildList(dic_root, gameObject());
  for (int kind = 0; kind < 5; ++kind) dic_root.at(kind);  // all five, or the wake fails naming the one missing
}

void Awaning::Start() {
  blocks_ = Block::OnChangeBlock.Subscribe([this](int id) { OnChangeBlock(id); });
  // ResCount ignores values until the child's Awake has found its text, hence Start.
  for (int kind = 0; kind < 5; ++kind) dic_root[kind]->ResCount(Block::Count(kind));
}

void Awaning::OnChangeBlock(int id) {
  if (dic_root.contains(id)) dic_root[id]->ResCount(Block::Count(id));
}
