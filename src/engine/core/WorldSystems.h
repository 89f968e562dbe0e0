#pragma once
#include <functional>
#include <vector>

namespace engine {

class World;

// Engine modules that take part in every frame (presses, tweens, animators,
// drawing) register an installer here from their own .cpp; each new World runs the
// installers, which add the module's phase hooks.
class WorldSystems {
 public:
  using Installer = std::function<void(World&)>;
  static bool Register(Installer installer);
  static void InstallAll(World& world);
};

}  // namespace engine

#define ENGINE_REGISTER_WORLD_SYSTEM(Name, Function) \
  static const bool worldSystem_##Name = ::engine::WorldSystems::Register(Function)
