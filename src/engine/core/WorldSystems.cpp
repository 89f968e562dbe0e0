/*
 * Holds the installers in a function-local static, so registrations made while other .cpp files
 * initialise their statics find the list already constructed.
 */
#include "engine/core/WorldSystems.h"

namespace engine {
namespace {
std::vector<WorldSystems::Installer>& Installers() {
  static std::vector<WorldSystems::Installer> installers;
  return installers;
}
}  // namespace

bool WorldSystems::Register(Installer installer) {
  Installers().push_back(std::move(installer));
  return true;
}

void WorldSystems::InstallAll(World& world) {
  for (auto& install : Installers()) install(world);
}

}  // namespace engine
