/*
 * Writes the text of an identifier into the object's Text each time the component is enabled.
 * Validate and OnEnable both go through Lang::Parse, so the load check and the display agree on
 * which identifiers exist.
 */
#include "shell/LocalizedText.h"

#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(LocalizedText);

using Lang = GlobalData::LanguageTable;

void LocalizedText::Reflect(engine::FieldSet<LocalizedText>& f) { f.Field("id", &LocalizedText::id); }

void LocalizedText::Validate(engine::LoadContext& ctx) const {
  if (!Lang::Parse(id)) ctx.Fail("\"" + id + "\" is no text identifier");
}

void LocalizedText::OnEnable() {
  engine::Text* label = GetComponent<engine::Text>();
  if (!label) {
    engine::Log::Warning(path(), ": LocalizedText has no Text to write ", id, " into");
    return;
  }
  if (auto parsed = Lang::Parse(id)) label->text(Lang::Text(*parsed));
}
