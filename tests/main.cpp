#include <gtest/gtest.h>

#include <cstring>
#include <iostream>

#include "engine/io/ComponentRegistry.h"

int main(int argc, char** argv) {
  // Answers as the game does, so the layers check sees what this executable links.
  if (argc == 2 && std::strcmp(argv[1], "--list-components") == 0) {
    for (const auto& name : engine::ComponentRegistry::RegisteredNames()) std::cout << name << "\n";
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
