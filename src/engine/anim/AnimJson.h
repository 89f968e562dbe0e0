#pragma once
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/LoadContext.h"

namespace engine::animjson {

// Shared reading rules of controller and clip files: every object lists only the
// keys it knows, so a misspelt key is an error rather than a silent default.
void RequireObject(const nlohmann::json& j, LoadContext& ctx);
void CheckKeys(const nlohmann::json& j, std::initializer_list<const char*> known, LoadContext& ctx);
const nlohmann::json& RequireList(const nlohmann::json& j, const char* key, LoadContext& ctx);
std::string RequireText(const nlohmann::json& j, const char* key, LoadContext& ctx);
std::string TextOr(const nlohmann::json& j, const char* key, const std::string& fallback, LoadContext& ctx);
float NumberOr(const nlohmann::json& j, const char* key, float fallback, LoadContext& ctx);
bool BoolOr(const nlohmann::json& j, const char* key, bool fallback, LoadContext& ctx);
// "states[2]" style names for messages.
std::string Item(const std::string& list, std::size_t index);

}  // namespace engine::animjson
