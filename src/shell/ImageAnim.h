#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/FieldSet.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// Plays a list of sprites frame by frame on the image of its object.
class ImageAnim : public engine::Component {
 public:
  static void Reflect(engine::FieldSet<ImageAnim>& fields);
  // A set-up that could never play (no sprites yet looping, or frames shorter than
  // one) is refused when the scene loads.
  void Validate(engine::LoadContext& ctx) const;

  engine::Ref<engine::Image> img;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  bool Loop = true;
  int Wait = 4;
  bool overlabPlay = false;
  bool autorun = false;
  bool isrun = false;

  void Run();
  engine::Routine AnimProc();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
