/*
 * Provides two components for tests of lifecycle order and of references between objects. Every
 * probe appends to one static journal, so entries from different objects appear in the order their
 * hooks ran. The journal lives as long as the process, so a test must clear it to drop entries
 * left by earlier ones.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/FieldSet.h"

namespace testing_support {

// Writes "<object>.<hook>" into a shared journal for every lifecycle call.
class Probe : public engine::Component {
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  static void Reflect(engine::FieldSet<Probe>& fields);
  std::string tag;
  // Counted per instance, unlike the shared journal.
  int updates = 0;

 protected:
  // The tag wins over the object's name: with tag "a" Awake writes "a.Awake", and with an empty
  // tag on object "Box" it writes "Box.Awake".
  void Note(const char* hook) { Journal().push_back((tag.empty() ? gameObject()->name() : tag) + "." + hook); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }
};

// Holds references that a scene file resolves by path.
class Linker : public engine::Component {
 public:
  static void Reflect(engine::FieldSet<Linker>& fields);
  engine::Ref<engine::GameObject> target;
  engine::Ref<Probe> probe;
};

}  // namespace testing_support
