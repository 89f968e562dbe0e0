/*
 * Checks what the headless audio device reports against the clip paths that Mgr_Audio lists.
 * Static initialization hands the driver two handlers, one for the loop playing now and one for
 * the starts since the last frames began. PathOf turns a script's word into a resource path to
 * compare, and NameOf turns a playing file back into a word for the failure message; both pair
 * names with paths by position.
 */
#include <array>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/media/TimedAudioDevice.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioUsageError.h"
#include "shell/Mgr_Audio.h"

// Scenario commands that hear the game as a player would: the music that sounds
// and the effects that just played (docs/scenarios.md).
namespace {

using engine::ScenarioContext;
using engine::ScenarioDriver;
using engine::ScenarioError;
using engine::ScenarioUsageError;
using namespace engine::scenario;

const std::array<const char*, 4> kMusic{"BGM_ACCOUNT", "BGM_TITLE", "BGM_MAIN_MENU", "BGM_MAIN_GAME"};
// BLOCK_EXP at index 0 stands for SePaths()[0]. A clip moved or inserted there needs the same move
// here, or later words would check the wrong sound.
const std::array<const char*, 44> kEffects{
    "BLOCK_EXP",     "BLOCK_EXP_00", "BLOCK_EXP_01",     "BLOCK_EXP_02", "BLOCK_EXP_03", "BLOCK_EXP_04", "BLOCK_EXP_05",
    "BLOCK_EXP_06",  "BLOCK_EXP_07", "BLOCK_EXP_08",     "BLOCK_EXP_09", "BLOCK_EXP_10", "BLOCK_EXP_11", "BLOCK_EXP_12",
    "BLOCK_EXP_13",  "BLOCK_EXP_14", "BLOCK_EXP_15",     "BLOCK_EXP_16", "BLOCK_EXP_17", "BLOCK_EXP_18", "BLOCK_EXP_19",
    "BLOCK_EXP_20",  "BLOCK_EXP_21", "BLOCK_EXP_22",     "BLOCK_EXP_23", "BLOCK_IDLE_A", "BLOCK_IDLE_B", "BLOCK_IDLE_C",
    "BLOCK_IDLE_D",  "BLOCK_IDLE_E", "GAME_COMBO_CHEER", "GAME_SHAKE",   "GAME_COUNT_3", "GAME_COUNT_2", "GAME_COUNT_1",
    "GAME_COUNT_GO", "GAME_ALERT",   "GAME_OVER",        "UI_SELECT",    "UI_GOLD_GAIN", "UI_LEVEL_UP",  "UI_UPGRADE",
    "UI_GETTITLE_0", "UI_GETTITLE_1"};

// A clip's file is its resource path with the extension of the file it came from.
bool IsClip(const std::string& file, const std::string& resourcePath) {
  // The dot keeps a name from matching a longer one: path a/X is found in root/a/X.wav but not in
  // root/a/X_1.wav.
  return file.find(resourcePath + ".") != std::string::npos;
}

// An unknown word throws; an empty path would make IsClip look for a bare dot, which nearly any
// file name has.
template <std::size_t N>
std::string PathOf(const std::array<const char*, N>& names, const std::vector<std::string>& paths,
                   const std::string& word, const char* kind) {
  for (std::size_t i = 0; i < N && i < paths.size(); ++i)
    if (word == names[i]) return paths[i];
  std::string all;
  for (const char* n : names) all += std::string(all.empty() ? "" : ", ") + n;
  throw ScenarioError(std::string("no ") + kind + " \"" + word + "\" (" + all + ")");
}

template <std::size_t N>
std::string NameOf(const std::array<const char*, N>& names, const std::vector<std::string>& paths,
                   const std::string& file) {
  for (std::size_t i = 0; i < N && i < paths.size(); ++i)
    if (IsClip(file, paths[i])) return names[i];
  // A file outside the table comes back as it is, so the failure message can still name it.
  return file.empty() ? "none" : file;
}

void ExpectMusic(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  NeedArgs(a, 1);
  const std::string playing = ctx.backend().headlessAudio().LoopPlaying();
  const std::string heard = NameOf(kMusic, Mgr_Audio::BgmPaths(), playing);
  // Tested before PathOf, which would throw on this word because kMusic has no such entry.
  if (a[0] == "none") {
    if (!playing.empty()) ctx.Fail("the music " + heard + " plays");
    return;
  }
  const std::string wanted = PathOf(kMusic, Mgr_Audio::BgmPaths(), a[0], "music");
  if (playing.empty() || !IsClip(playing, wanted)) ctx.Fail("the music playing is " + heard);
}

// Counts the starts of the effect during the last command that ran frames (a tap's
// sound plays inside the tap's own frames), so an expect right after the tap sees it.
void ExpectSoundPlayed(ScenarioContext& ctx, const ScenarioDriver::Args& a) {
  if (a.size() != 1 && a.size() != 3) throw ScenarioUsageError();
  const std::string wanted = PathOf(kEffects, Mgr_Audio::SePaths(), a[0], "sound effect");
  int count = 0;
  for (const auto& played : ctx.backend().headlessAudio().PlayedSince(ctx.lastFramesBegan()))
    if (!played.loop && IsClip(played.file, wanted)) ++count;
  // A name alone means at least once: two starts compare as 2 >= 1.
  const std::string op = a.size() == 3 ? a[1] : ">=";
  const std::string n = a.size() == 3 ? a[2] : "1";
  if (!Compare(std::to_string(count), op, n)) ctx.Fail(a[0] + " played " + std::to_string(count) + " times");
}

// The initializer does the registering, so no other code has to call into this namespace.
const bool registered = [] {
  ScenarioDriver::RegisterCommand("expect music", "expect music NAME|none", ExpectMusic);
  ScenarioDriver::RegisterCommand("expect sound-played", "expect sound-played NAME [OP N]", ExpectSoundPlayed);
  return true;
}();

}  // namespace
