#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "shell/MonoSingleton.h"

// The rewarded-video gateway: reports whether a video is ready and announces when
// that changes. No video service is connected yet, so none is ever ready and the
// offers' watch buttons stay greyed with their loading mark.
class Mgr_Admob : public MonoSingleton<Mgr_Admob> {
 public:
  using OnAdLoadedDelegate = std::function<void(bool isloaded)>;
  engine::Event<bool> OnAdLoaded;

  bool isLoaded() const { return false; }
};
