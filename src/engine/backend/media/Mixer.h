#pragma once

namespace engine {

// The one SDL_mixer device of the process, always in the same sample format so
// that decoded clips stay valid when the device is reopened on another driver.
// Decoding needs an open mixer: a clip whose length only decoding tells (OGG)
// opens it on SDL's silent "dummy" driver when nothing else has.
class Mixer {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;  // speakers, not mixer channels

  // Opens on SDL's chosen driver (SDL_AUDIODRIVER, or the system's); closes whatever
  // was open first. False where there is no sound device.
  static bool OpenPlayback();
  // Opens on the dummy driver unless a mixer is open already.
  static bool EnsureOpen();
  static void Close();
  static bool isOpen();
  static bool isSilent();  // open on the dummy driver

 private:
  static bool Open(const char* driver);
};

}  // namespace engine
