/*
 * Forwards diagnostic text to the engine's log at info level.
 */
#include "data/Dbg.h"

#include "engine/core/Log.h"

void Dbg::print(const std::string& str) { engine::Log::Info(str); }
