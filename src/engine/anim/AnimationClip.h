#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

namespace engine {

class LoadContext;

// Keyframed properties and timed events, loaded from "<path>.clip.json" or written
// inline in a controller's state (docs/anim.md gives the format). A clip is shared
// by every animator that plays it and never changes once loaded, except for the
// sprites of its frames, which load on first use.
class AnimationClip {
 public:
  enum class Property { Position, Scale, Rotation, Color, Alpha, Sprite };
  enum class Interpolation { Linear, Step };

  struct Curve {
    std::string path;  // object below the animated one, "" for itself
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;                  // ascending
    std::vector<std::array<float, 4>> values;  // x y z / r g b a / alpha in [0]
    std::vector<std::string> spritePaths;      // sprite curves only, one per key
    // Index of the last key at or before `time` (0 before the first key).
    std::size_t KeyAt(float time) const;
    std::array<float, 4> Sample(float time) const;
  };

  struct Event {
    float time = 0;
    std::string function;
    std::string argument;
    bool hasArgument = false;
  };

  // Reads a clip from its JSON; `ctx` names the file in errors.
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, LoadContext& ctx);

  float length() const { return length_; }
  const std::vector<Curve>& curves() const { return curves_; }
  const std::vector<Event>& events() const { return events_; }  // by time
  const std::string& file() const { return file_; }

  // The sprite of a key of a sprite curve, loaded the first time it is asked for
  // (null, logged once, when the path names no sprite).
  const std::shared_ptr<Sprite>& SpriteOf(std::size_t curve, std::size_t key) const;
  // Sprite paths that name no sprite, for the asset check.
  std::vector<std::string> MissingSprites() const;

 private:
  float length_ = 0;
  std::vector<Curve> curves_;
  std::vector<Event> events_;
  std::string file_;
  mutable std::vector<std::vector<std::shared_ptr<Sprite>>> sprites_;
  mutable std::vector<std::vector<bool>> spritesLoaded_;
};

}  // namespace engine
