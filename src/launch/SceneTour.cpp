/*
 * Counts the frames run under one scene name and, once the quota is met, loads a neighbour by list
 * index or ends the tour.
 */
#include "launch/SceneTour.h"

#include "engine/core/Scene.h"
#include "engine/io/SceneManager.h"

bool SceneTour::AfterFrame() {
  if (frames_ <= 0) return false;
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  std::string name = scene ? scene->name() : "";
  if (name != scene_) scene_ = name, framesInScene_ = 0;
  // A pending load keeps the tour waiting, so it adds no second LoadScene on top.
  if (++framesInScene_ < frames_ || engine::SceneManager::loadPending()) return false;
  const auto& list = engine::SceneManager::sceneList();
  int index = engine::SceneManager::BuildIndexOf(name);
  if (back_ || index < 0) return true;
  if (index + 1 < static_cast<int>(list.size())) {
    engine::SceneManager::LoadScene(list[index + 1]);
    return false;
  }
  if (index == 0) return true;
  back_ = true;
  engine::SceneManager::LoadScene(list[index - 1]);
  return false;
}
