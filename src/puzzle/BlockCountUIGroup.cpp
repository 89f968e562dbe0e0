/*
 * Finds the count labels below it once, on waking, then routes reads and writes of a kind's count
 * to the label with that ID.
 */
#include "puzzle/BlockCountUIGroup.h"

#include "engine/io/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(BlockCountUIGroup);

void BlockCountUIGroup::Awake() {
  for (BlockCountUI* element : GetComponentsInChildren<BlockCountUI>(true)) dic_BlockCount[element->ID] = element;
}

void BlockCountUIGroup::SetCount(Block::ID id, int count) {
  // Uses find, not [], so an unknown kind adds no entry.
  auto found = dic_BlockCount.find(id);
  if (found != dic_BlockCount.end() && found->second) found->second->count(count);
}

int BlockCountUIGroup::GetCount(Block::ID id) const {
  auto found = dic_BlockCount.find(id);
  return found != dic_BlockCount.end() && found->second ? found->second->count() : 0;
}
