/*
 * Small readers over parsed JSON that report each mismatch through LoadContext::Fail and leave
 * typed values to FieldReader. An absent key gives the fallback in the readers ending in Or and an
 * empty list in RequireList, but is an error in RequireText. Callers check the object with
 * CheckKeys first, then look up single keys.
 */
#include "engine/anim/AnimJson.h"

#include "engine/io/FieldReader.h"

namespace engine::animjson {

void RequireObject(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected a JSON object");
}

void CheckKeys(const nlohmann::json& j, std::initializer_list<const char*> known, LoadContext& ctx) {
  RequireObject(j, ctx);
  for (const auto& item : j.items()) {
    bool found = false;
    for (const char* k : known) found = found || item.key() == k;
    if (found) continue;
    std::string list;
    for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
    ctx.Fail("unknown property \"" + item.key() + "\" (known: " + list + ")");
  }
}

const nlohmann::json& RequireList(const nlohmann::json& j, const char* key, LoadContext& ctx) {
  // Static because the function returns a reference, which must outlive the call. When the key
  // exists, the reference points into j instead, so j must outlive its use.
  static const nlohmann::json empty = nlohmann::json::array();
  if (!j.contains(key)) return empty;
  if (!j[key].is_array()) ctx.Fail(std::string("\"") + key + "\" must be a list");
  return j[key];
}

std::string RequireText(const nlohmann::json& j, const char* key, LoadContext& ctx) {
  if (!j.contains(key)) ctx.Fail(std::string("missing \"") + key + "\"");
  return FieldReader<std::string>::Read(j[key], ctx);
}

std::string TextOr(const nlohmann::json& j, const char* key, const std::string& fallback, LoadContext& ctx) {
  // The fallback is for an absent key only: a key that is present, even with null, goes to
  // FieldReader.
  return j.contains(key) ? FieldReader<std::string>::Read(j[key], ctx) : fallback;
}

float NumberOr(const nlohmann::json& j, const char* key, float fallback, LoadContext& ctx) {
  return j.contains(key) ? FieldReader<float>::Read(j[key], ctx) : fallback;
}

bool BoolOr(const nlohmann::json& j, const char* key, bool fallback, LoadContext& ctx) {
  return j.contains(key) ? FieldReader<bool>::Read(j[key], ctx) : fallback;
}

std::string Item(const std::string& list, std::size_t index) { return list + "[" + std::to_string(index) + "]"; }

}  // namespace engine::animjson
