#pragma once
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scenario/ScenarioContext.h"
#include "engine/scenario/ScenarioScript.h"

namespace engine {

// One script played line by line against a game it starts, its frames spread over as
// many calls as the caller likes: a desktop run takes them all in one call, a browser
// a few milliseconds' worth per animation frame. Exit codes as ScenarioDriver's.
class ScenarioRun {
 public:
  ScenarioRun(const std::string& script, ScenarioContext::Start start, std::ostream& out);
  ~ScenarioRun();

  // Runs lines, and at most `frames` frames of theirs; false once the script has ended.
  bool Advance(int frames);
  int exitCode() const { return code_.value_or(1); }
  // The running game, none before it starts or after a parse error.
  ScenarioContext* context() { return ctx_.get(); }

 private:
  // Runs the next line's command; false when the run ends with it.
  bool RunLine(const ScenarioLine& line);
  void End();

  std::ostream& out_;
  std::vector<ScenarioLine> lines_;
  std::unique_ptr<ScenarioContext> ctx_;
  std::size_t next_ = 0;
  bool quitSeen_ = false;  // after `expect quit`, only restart may follow
  std::optional<int> code_;
};

}  // namespace engine
