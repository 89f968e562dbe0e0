#pragma once
#include <string>

#include "engine/io/FieldSet.h"

// Puts the text of a text identifier ("LANG_BTN_SHOP"), in the player's language,
// into the label on its object whenever the label is shown: for the fixed captions
// of a screen that no code of the screen writes.
class LocalizedText : public engine::Component {
 public:
  static void Reflect(engine::FieldSet<LocalizedText>& fields);
  // An identifier that names no text is refused when the scene loads.
  void Validate(engine::LoadContext& ctx) const;

  std::string id;

 protected:
  void OnEnable() override;
};
