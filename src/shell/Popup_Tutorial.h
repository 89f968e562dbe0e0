#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ChildMap.h"

// The shared tutorial and notice popup: a picture, a message and one button. A
// tutorial walks page by page; its last page runs the caller's callback and marks
// the tutorial seen. A notice is a free message with an icon. The popup opens
// itself for a page or a notice and closes on its button; the back key leaves it.
class Popup_Tutorial : public engine::Component {
 public:
  enum ROOT { BACKGROUND = 0, TITLE = 1, BIG = 2, SMALL = 3, MESSAGE = 4, BUTTON = 5 };
  enum class IMAGETYPE { BIG = 0, SMALL = 1 };
  enum class TUTORIAL_STEP {
    MAIN_00 = 0,
    MAIN_01,
    MAIN_02,
    MAIN_03,
    MAIN_04,
    BUILD_00,
    BUILD_01,
    BUILD_02,
    GAME_00,
    GAME_01,
    GAME_02,
    GAME_03,
    GAME_04,
    BUILD_COMPLETE,
  };
  static constexpr int kStepCount = 14;

  ChildMap<engine::GameObject> dic_root;
  engine::Ref<engine::Image> img_Background;
  engine::Ref<engine::Image> img_Title;
  engine::Ref<engine::Image> img_Big;
  engine::Ref<engine::Image> img_Small;
  engine::Ref<engine::Text> txt_Msg;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> btn_text;
  // What the button runs after closing the popup: the last tutorial page's action.
  std::function<void()> ac_btn;

  // Shows page `step`; `callback` runs when that tutorial's last page is closed.
  void Tutorial(TUTORIAL_STEP step, std::function<void()> callback = {});
  // Makes the pictures of the tutorial that starts at `step` ready ahead, for a
  // tutorial that opens with a scene's first frame.
  void Prepare(TUTORIAL_STEP step) const;
  // Shows `msg` with `img` in the big or the small image; no caption means Close.
  void Notice(IMAGETYPE type, const std::string& msg, std::shared_ptr<engine::Sprite> img,
              std::optional<std::string> btnmsg = std::nullopt);

  bool isShown() const { return shown_; }
  // The page last shown by Tutorial (none before the first, or after a step outside the table).
  std::optional<TUTORIAL_STEP> page() const { return page_; }

 protected:
  void Awake() override;

 private:
  struct Chain;

  void Open();
  void Close();
  void OnButton();
  static void Finish(TUTORIAL_STEP step, const std::shared_ptr<Chain>& chain);

  engine::Subscription click_;
  bool shown_ = false;
  std::optional<TUTORIAL_STEP> page_;
};
