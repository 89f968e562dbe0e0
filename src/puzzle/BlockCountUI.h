#pragma once
#include "engine/core/Ref.h"
#include "engine/io/FieldSet.h"
#include "engine/ui/Text.h"
#include "puzzle/Block.h"

// One kind's count in a block tally, shown on its text label.
class BlockCountUI : public engine::Component {
 public:
  static void Reflect(engine::FieldSet<BlockCountUI>& fields);

  Block::ID ID = Block::ID::A;
  engine::Ref<engine::Text> txt_count;

  int count() const { return _count; }
  void count(int value);

 protected:
  void Awake() override;

 private:
  int _count = 0;
};
