#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/ImageAnim.h"
#include "shell/MonoSingleton.h"
#include "shell/Popup_Ad.h"
#include "shell/Popup_Tutorial.h"
#include "shell/Popup_Yesno.h"

// Owns the popup layer: a canvas above every scene and a dimmed full-screen
// background, shown exactly while something counts itself in PopupStack (open
// popups and sign-ins in progress); the background catches the taps meant for
// what lies under it. The shared popups are copies of their templates, made once
// and hidden; each reads as none when its template is missing or broken.
class Mgr_Popup : public MonoSingleton<Mgr_Popup> {
 public:
  static constexpr int kSortingOrder = 99;

  // One shared popup: its template, and how the manager takes the copy's component.
  struct SharedPopup {
    std::string templatePath;
    std::string component;
    std::function<bool(Mgr_Popup&, engine::GameObject& copy)> bind;  // false: the copy has no live component
  };
  static const std::vector<SharedPopup>& SharedPopups();

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Image> Background;
  engine::Ref<Popup_Tutorial> tutorial;
  engine::Ref<Popup_Yesno> yesno;
  engine::Ref<Popup_Ad> Ad;

  // The turning mark over the dimmed background, shown while a sign-in (or any
  // other wait the player cannot act on) is in progress.
  engine::Ref<ImageAnim> LoadingMark;

  int PopupStack() const { return stack; }
  void PopupStack(int value);
  // A wait begins (true) or ends (false); the mark shows while any is under way.
  void Loading(bool begins);

 protected:
  void OnInitialize() override;

 private:
  void MakeBackground();
  void MakeLoadingMark();
  void MakeShared(const SharedPopup& popup);

  int stack = 0;
  int waits = 0;
};
