/*
 * Writes one kind's count as digits to a text label among its children, and gives Block::ID letter
 * names for the reflected ID field.
 */
#include "puzzle/BlockCountUI.h"

#include <string>

#include "engine/io/ComponentRegistry.h"
#include "engine/io/EnumNames.h"

template <>
struct engine::EnumNames<Block::ID> {
  static constexpr std::pair<const char*, Block::ID> values[] = {
      {"A", Block::ID::A}, {"B", Block::ID::B}, {"C", Block::ID::C}, {"D", Block::ID::D}, {"E", Block::ID::E}};
};

ENGINE_REGISTER_COMPONENT(BlockCountUI);

void BlockCountUI::Reflect(engine::FieldSet<BlockCountUI>& f) { f.Field("ID", &BlockCountUI::ID); }

void BlockCountUI::Awake() {
  txt_count = GetComponentInChildren<engine::Text>(true);
  // Runs after the lookup, since count() skips the text while no label is held.
  count(0);
}

void BlockCountUI::count(int value) {
  _count = value;
  if (txt_count) txt_count->text(std::to_string(value));
}
