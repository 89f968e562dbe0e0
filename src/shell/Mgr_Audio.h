#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "shell/Audio.h"
#include "shell/MonoSingleton.h"

// Plays the music of each scene and the sound effects of the whole game, following
// the player's music and sound switches. Effects overlap on a pool of players that
// grows to the most that ever sounded at once.
class Mgr_Audio : public MonoSingleton<Mgr_Audio> {
 public:
  enum class ID_BGM { BGM_ACCOUNT, BGM_TITLE, BGM_MAIN_MENU, BGM_MAIN_GAME };
  enum class ID_SE {
    BLOCK_EXP,
    BLOCK_EXP_00,
    BLOCK_EXP_01,
    BLOCK_EXP_02,
    BLOCK_EXP_03,
    BLOCK_EXP_04,
    BLOCK_EXP_05,
    BLOCK_EXP_06,
    BLOCK_EXP_07,
    BLOCK_EXP_08,
    BLOCK_EXP_09,
    BLOCK_EXP_10,
    BLOCK_EXP_11,
    BLOCK_EXP_12,
    BLOCK_EXP_13,
    BLOCK_EXP_14,
    BLOCK_EXP_15,
    BLOCK_EXP_16,
    BLOCK_EXP_17,
    BLOCK_EXP_18,
    BLOCK_EXP_19,
    BLOCK_EXP_20,
    BLOCK_EXP_21,
    BLOCK_EXP_22,
    BLOCK_EXP_23,
    BLOCK_IDLE_A,
    BLOCK_IDLE_B,
    BLOCK_IDLE_C,
    BLOCK_IDLE_D,
    BLOCK_IDLE_E,
    GAME_COMBO_CHEER,
    GAME_SHAKE,
    GAME_COUNT_3,
    GAME_COUNT_2,
    GAME_COUNT_1,
    GAME_COUNT_GO,
    GAME_ALERT,
    GAME_OVER,
    UI_SELECT,
    UI_GOLD_GAIN,
    UI_LEVEL_UP,
    UI_UPGRADE,
    UI_GETTITLE_0,
    UI_GETTITLE_1
  };
  // The clip of every identifier, in identifier order.
  static const std::vector<std::string>& BgmPaths();
  static const std::vector<std::string>& SePaths();

  std::vector<std::shared_ptr<engine::AudioClip>> BGM;
  std::vector<std::shared_ptr<engine::AudioClip>> SE;
  std::map<std::string, ID_BGM> Table_Bgm;
  engine::Ref<Audio> bgm;
  std::vector<engine::Ref<Audio>> se_list;

  void Play(ID_BGM id);
  void Play(ID_SE id);

 protected:
  void OnInitialize() override;
  void OnTeardown() override;

 private:
  void OnSceneLoaded(const engine::Scene& scene);
  void OnChangeOptionBGM(bool ison);
  void OnChangeOptionSE(bool ison);
  Audio* Check_SE();
  Audio* Create_SE();
  Audio* CreatePlayer(const char* name, float volume);

  engine::Subscription sceneLoaded_, optionBgm_, optionSe_;
};
