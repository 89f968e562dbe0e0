/*
 * Plays a parsed script by alternating between two kinds of work: running a line's command, then
 * playing what it queued until nothing is left. Advance can stop in the middle of the queue and
 * pick up there on the next call. The run is over once code_ is set, whether by a parse error, a
 * failed line or End, and later calls then do nothing but flush. quitSeen_ carries over between
 * lines whether the script has acknowledged the game's quit.
 */
#include "engine/scenario/ScenarioRun.h"

#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioUsageError.h"

namespace engine {

ScenarioRun::ScenarioRun(const std::string& script, ScenarioContext::Start start, std::ostream& out) : out_(out) {
  std::string error;
  // The whole script is parsed before a game starts. On an error ctx_ stays null, and the code set
  // here keeps Advance from using it.
  if (!ScenarioScript::Parse(script, lines_, error)) {
    out_ << "script error: " << error << "\n";
    code_ = 2;
    return;
  }
  ctx_ = std::make_unique<ScenarioContext>(std::move(start), out_);
}

ScenarioRun::~ScenarioRun() = default;

bool ScenarioRun::Advance(int frames) {
  while (!code_) {
    try {
      if (ctx_->hasQueued()) {
        // With 100 frames queued, Advance(30) plays 30, leaves 70 and returns true. Once the
        // allowance is used up, lines still run until one queues something.
        frames -= ctx_->PlayQueued(frames);
        // What a line printed is out before the next line runs, also through a pipe: a
        // reader that watches the run (or a run that dies) sees every line as it was made.
        out_.flush();
        if (ctx_->hasQueued()) return true;  // the caller's frames are spent
        continue;
      }
    } catch (const ScenarioError& e) {
      // The next line waits for an empty queue, so line() still names the line whose step threw.
      out_ << "script error: line " << ctx_->line() << ": " << e.what() << "\n";
      code_ = 2;
      break;
    }
    if (next_ == lines_.size()) {
      End();
      break;
    }
    if (!RunLine(lines_[next_++])) break;
  }
  out_.flush();
  return false;
}

bool ScenarioRun::RunLine(const ScenarioLine& line) {
  ctx_->line(line.number);
  const std::string& name = line.words.front();
  ScenarioDriver::Args args(line.words.begin() + 1, line.words.end());
  // After a quit the script must acknowledge it with `expect quit` before anything else.
  if (ctx_->quitByItself() && !quitSeen_ && !(name == "expect" && !args.empty() && args[0] == "quit")) {
    out_ << "line " << line.number << ": FAILED: the game quit by itself before this line\n";
    code_ = 1;
    return false;
  }
  if (quitSeen_ && name != "restart") {
    out_ << "script error: line " << line.number << ": after `expect quit` only `restart` may follow\n";
    code_ = 2;
    return false;
  }
  std::string key = name;
  // These names take their first argument into the key: "expect record KEY OP VALUE" looks up
  // "expect record" and passes on three arguments.
  if ((name == "expect" || name == "print") && !args.empty()) {
    key = name + " " + args[0];
    args.erase(args.begin());
  }
  const ScenarioDriver::Entry* entry = ScenarioDriver::Find(key);
  if (!entry) {
    out_ << "script error: line " << line.number << ": unknown command \"" << line.text << "\"\n";
    code_ = 2;
    return false;
  }
  try {
    ctx_->BeginCommand();
    entry->command(*ctx_, args);
  } catch (const ScenarioUsageError&) {
    out_ << "script error: line " << line.number << ": usage: " << entry->usage << "\n";
    code_ = 2;
    return false;
  } catch (const ScenarioError& e) {
    out_ << "script error: line " << line.number << ": " << e.what() << "\n";
    code_ = 2;
    return false;
  }
  out_.flush();
  // Taken from the game's state, so the restriction to `restart` applies only if it really quit.
  if (key == "expect quit") quitSeen_ = ctx_->quitByItself();
  if (key == "restart") quitSeen_ = false;
  return true;
}

void ScenarioRun::End() {
  if (ctx_->quitByItself() && !quitSeen_) {
    out_ << "FAILED: the game quit by itself at the end of the script without `expect quit`\n";
    code_ = 1;
    return;
  }
  code_ = ctx_->failures() == 0 ? 0 : 1;
}

}  // namespace engine
