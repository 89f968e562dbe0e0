#pragma once
#include <string>
#include <vector>

namespace engine {

class Scene;

// Scenes are files "Scenes/<Name>.scene.json"; "Scenes/SceneList.json" orders them
// ({"scenes": ["Logo", "Title", ...]}), gives each its build index, and its first
// entry is the start scene.
//
// One load is pending at a time: a request while one is pending is ignored and
// logged, so a double tap on a button that loads a scene loads it once.
class SceneManager {
 public:
  // Replaces the active scene at the end of this frame.
  static bool LoadScene(const std::string& name);
  static bool LoadScene(int buildIndex);
  // Replaces it at the end of the next frame (the load "runs in the background").
  static bool LoadSceneAsync(const std::string& name);
  static bool LoadSceneAsync(int buildIndex);
  static Scene* GetActiveScene();
  static bool loadPending();

  // Loads at once: the outgoing scene is torn down, the new one built and woken,
  // then the scene-loaded event fires. A missing or broken scene file is logged
  // and leaves an empty scene of that name.
  static bool LoadNow(const std::string& name);

  static const std::vector<std::string>& sceneList();
  static int BuildIndexOf(const std::string& name);
  static void ReloadSceneList();
};

}  // namespace engine
