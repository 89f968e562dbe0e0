#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"

namespace engine {

// Wakes every scene and prefab in a scratch world of its own, so that a screen's
// wiring (a wrongly numbered child, a part missing from an object) is found before
// anyone plays. A scene is loaded whole: Awake, OnEnable, Start and one frame, with
// the prefabs its managers instantiate. A prefab that no scene builds is
// instantiated alone and woken through Awake only (a lone piece has no screen to
// join). Every hook failure, warning and error raised meanwhile is a problem naming
// the file, the object path and the component.
//
// The scratch world is the composition root's to make: an Application on a
// headless backend with the game's services simulated and nothing outside it
// changed (the settings store in memory, no data folder of the player's). This is
// the asset check "Wiring"; a files that does not even build is left to the
// "Scenes" and "Prefabs" checks.
class WakeCheck {
 public:
  using ScratchWorld = std::function<std::unique_ptr<Application>()>;
  static void SetScratchWorld(ScratchWorld make);
  static std::vector<std::string> Run();
};

}  // namespace engine
