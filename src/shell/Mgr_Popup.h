#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/MonoSingleton.h"
#include "shell/Popup_Yesno.h"

// Owns the popup layer: a canvas above every scene and a dimmed full-screen
// background, shown exactly while something counts itself in PopupStack (open
// popups and sign-ins in progress); the background catches the taps meant for
// what lies under it.
class Mgr_Popup : public MonoSingleton<Mgr_Popup> {
 public:
  static constexpr int kSortingOrder = 99;

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Image> Background;
  engine::Ref<Popup_Yesno> yesno;

  int PopupStack() const { return stack; }
  void PopupStack(int value);

 protected:
  void OnInitialize() override;

 private:
  int stack = 0;
};
