/*
 * Loads every clip once at start-up into two vectors indexed by identifier, then plays music on
 * one looping player and effects on a pool of child players. Scene loads pick the music through
 * Table_Bgm, and other code asks for sounds through Play. Option changes arrive as events and set
 * the volume of the players that exist.
 */
#include "shell/Mgr_Audio.h"

#include <cstdio>

#include "data/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/io/AssetChecks.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneManager.h"

ENGINE_REGISTER_COMPONENT(Mgr_Audio);

using Option = GlobalData::UserData::Option;

const std::vector<std::string>& Mgr_Audio::BgmPaths() {
  static const std::vector<std::string> paths = {"Sounds/BGM/bgm_account", "Sounds/BGM/bgm_title",
                                                 "Sounds/BGM/bgm_playa", "Sounds/BGM/bgm_playb"};
  return paths;
}

const std::vector<std::string>& Mgr_Audio::SePaths() {
  // Built once, on the first call. The order must match ID_SE, since Play uses the identifier as
  // index: 0 is the plain splash, 1 to 24 the numbered ones, 25 to 29 the babbles and 30 to 43 the
  // named list. BLOCK_EXP_03, for instance, has value 4 and gets se_splash_03.
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> p = {"Sounds/SE/se_splash"};
    for (int i = 0; i < 24; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "Sounds/SE/se_splash_%02d", i);
      p.push_back(name);
    }
    for (int i = 1; i <= 5; ++i) p.push_back("Sounds/SE/se_blk" + std::to_string(i) + "_babble");
    for (const char* n :
         {"se_cheer", "se_shake", "se_count3", "se_count2", "se_count1", "se_countgo", "se_alert", "se_gameover",
          "se_select", "se_acount", "se_levelup", "se_upgrade", "se_gettitle0", "se_gettitle1"})
      p.push_back(std::string("Sounds/SE/") + n);
    return p;
  }();
  return paths;
}

void Mgr_Audio::OnInitialize() {
  MonoSingleton::OnInitialize();
  sceneLoaded_ = engine::World::Current().sceneLoaded.Subscribe([this](const engine::Scene& s) { OnSceneLoaded(s); });
  optionBgm_ = Option::OnChangeOptionBGM.Subscribe([this](bool on) { OnChangeOptionBGM(on); });
  optionSe_ = Option::OnChangeOptionSE.Subscribe([this](bool on) { OnChangeOptionSE(on); });
  // Only a root object asks to outlive scene loads; a child shares the life of its parent.
  if (!gameObject()->parent()) engine::DontDestroyOnLoad(gameObject());

  // A clip that fails to load still takes its slot as null, which keeps later indices in step.
  for (const auto& path : BgmPaths()) BGM.push_back(engine::Resources::Load<engine::AudioClip>(path));
  for (const auto& path : SePaths()) SE.push_back(engine::Resources::Load<engine::AudioClip>(path));
  Table_Bgm = {{"Title", ID_BGM::BGM_TITLE},
               {"Prologue", ID_BGM::BGM_MAIN_MENU},
               {"Main", ID_BGM::BGM_MAIN_MENU},
               {"MainGame", ID_BGM::BGM_MAIN_GAME}};

  bgm = CreatePlayer("BGM", Option::Option_BGM() ? 1.f : 0.f);
  bgm->audio()->loop(true);
  Create_SE();
  // The subscription above reports only later loads, so the current scene is handled here, after
  // the clips, the table and the player it needs are ready.
  OnSceneLoaded(*engine::SceneManager::GetActiveScene());
}

void Mgr_Audio::OnTeardown() {
  // The callbacks capture this, so they are dropped before the teardown goes on.
  sceneLoaded_.Reset();
  optionBgm_.Reset();
  optionSe_.Reset();
  MonoSingleton::OnTeardown();
}

Audio* Mgr_Audio::CreatePlayer(const char* name, float volume) {
  engine::GameObject* child = engine::GameObject::Create(name, gameObject());
  child->AddComponent<engine::AudioSource>()->volume(volume);
  return child->AddComponent<Audio>();
}

Audio* Mgr_Audio::Create_SE() {
  Audio* player = CreatePlayer("SE", Option::Option_SE() ? 1.f : 0.f);
  se_list.push_back(player);
  return player;
}

Audio* Mgr_Audio::Check_SE() {
  // Takes the first idle player, skipping those that are gone. With three effects sounding on
  // three players, a fourth request adds a player.
  for (const auto& player : se_list)
    if (player && !player->audio()->isPlaying()) return player.get();
  return Create_SE();
}

void Mgr_Audio::Play(ID_BGM id) {
  const auto& clip = BGM.at(static_cast<std::size_t>(id));
  if (!clip || !bgm) return;  // a missing clip was logged when it failed to load
  bgm->Play(clip);
}

void Mgr_Audio::Play(ID_SE id) {
  // Switched-off effects are not started at all, whereas music keeps playing at volume 0 and is
  // heard again when switched on.
  if (!Option::Option_SE()) return;
  const auto& clip = SE.at(static_cast<std::size_t>(id));
  if (!clip) return;
  Check_SE()->Play(clip);
}

void Mgr_Audio::OnSceneLoaded(const engine::Scene& scene) {
  // A scene without an entry leaves the current music as it is.
  auto it = Table_Bgm.find(scene.name());
  if (it != Table_Bgm.end()) Play(it->second);
}

void Mgr_Audio::OnChangeOptionBGM(bool ison) {
  if (bgm) bgm->audio()->volume(ison ? 1.f : 0.f);
}

void Mgr_Audio::OnChangeOptionSE(bool ison) {
  // Idle players are set too, because Check_SE hands them out again without touching their volume.
  for (const auto& player : se_list)
    if (player) player->audio()->volume(ison ? 1.f : 0.f);
}

namespace {
// Every clip the manager loads must be among the rendered sounds.
ENGINE_REGISTER_ASSET_CHECK(Sounds, [](std::vector<std::string>& problems) {
  for (const auto* list : {&Mgr_Audio::BgmPaths(), &Mgr_Audio::SePaths()})
    for (const auto& path : *list)
      if (!engine::Resources::Exists<engine::AudioClip>(path)) problems.push_back("no sound at " + path);
});
}  // namespace
