#pragma once
#include <string>

#include "data/GlobalData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "panels/Mgr_Option.h"
#include "panels/Mgr_Shop.h"
#include "shell/Mgr_Audio.h"
#include "shell/Mgr_Popup.h"
#include "support/Harness.h"

namespace testing_support {

// The real main scene with the game's art and sounds, over small shop and skill
// sheets of the tests' own (tests/fixtures/panels): a fresh install whose floor
// levels and gold each test writes before it loads the scene.
class PanelsFixture {
 public:
  using SE = Mgr_Audio::ID_SE;

  PanelsFixture() : h(Roots()) { GlobalData::ForgetTables(); }
  ~PanelsFixture() { GlobalData::ForgetTables(); }

  // Loads "Main" (its tutorial seen) and runs its first frame.
  void Load() {
    GlobalData::UserData::View_Tutorial_Main(true);
    h.LoadScene("Main");
    h.Frames(1);
    shop = engine::GameObject::Find("UI/0_Panels/0_Shop")->GetComponent<Mgr_Shop>();
    option = engine::GameObject::Find("UI/0_Panels/1_Option")->GetComponent<Mgr_Option>();
    audio = Mgr_Audio::instance();
    popup = Mgr_Popup::instance();
  }

  // Taps the object where it is drawn, through the real raycast.
  bool TapOn(engine::GameObject& object) {
    auto centre = engine::EventSystem::ScreenCenterOf(object);
    if (!centre) return false;
    h.TapAt(*centre);
    return true;
  }

  int Plays() { return h.backend().headlessAudio().playCount(); }
  // Effect players sounding the clip of `id` right now.
  int Sounding(SE id) const {
    int n = 0;
    for (const auto& player : audio->se_list)
      if (player && player->audio()->isPlaying() && player->audio()->clip() == audio->SE[static_cast<int>(id)]) ++n;
    return n;
  }
  // Runs frames until no effect sounds, so a count afterwards sees only what follows.
  void Quiet() {
    for (int frame = 0; frame < 600 && AnySounding(); ++frame) h.Frames(1);
  }

  bool AnySounding() const {
    for (const auto& player : audio->se_list)
      if (player && player->audio()->isPlaying()) return true;
    return false;
  }

  bool NoticeShown() const { return popup->tutorial->isShown(); }

  static void FloorLevel(int floor, int stored) {
    GlobalData::UserData::FloorData().at(static_cast<std::size_t>(floor - 1)).floor_level(stored);
  }

  Harness h;
  Mgr_Shop* shop = nullptr;
  Mgr_Option* option = nullptr;
  Mgr_Audio* audio = nullptr;
  Mgr_Popup* popup = nullptr;

 private:
  static std::vector<std::string> Roots() {
    std::vector<std::string> roots{TOWERPOP_TEST_FIXTURES "/panels"};
    for (const auto& root : Harness::GameAssets()) roots.push_back(root);
    return roots;
  }
};

}  // namespace testing_support
