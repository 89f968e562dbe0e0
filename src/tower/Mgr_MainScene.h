#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/FieldSet.h"
#include "engine/scene2d/Camera.h"
#include "shell/ChildMap.h"

// The main screen's frame: the tower in a vertical scroll view over a day sky
// (07:00 to 19:59) or a night sky, chosen once when the screen opens, and the main
// tutorial on a first visit.
class Mgr_MainScene : public engine::Component {
 public:
  enum class ROOT { MAIN = 0 };
  enum class MAIN { BACKGROUND = 0, BUILDINGS = 1, GROUND_OBJ = 2, BUILDING_ADDONS = 3, GROUND_CHR = 4 };
  enum class BACKGROUND { MORNING = 0, NIGHT = 1 };

  static void Reflect(engine::FieldSet<Mgr_MainScene>& fields);

  engine::Ref<engine::Camera> cam;
  ChildMap<engine::GameObject> dic_root;
  engine::Ref<engine::GameObject> MainContent;
  ChildMap<engine::GameObject> dic_main;
  ChildMap<engine::GameObject> dic_background;
  engine::DateTime time;
  engine::Color color_sky_morning{216 / 255.f, 240 / 255.f, 240 / 255.f, 1};
  engine::Color color_sky_night{71 / 255.f, 69 / 255.f, 99 / 255.f, 1};

  // Whether the sky of `time` is the night's: before 07:00 or from 20:00.
  static bool IsNight(const engine::DateTime& time);

 protected:
  void Awake() override;
  void Start() override;
};
