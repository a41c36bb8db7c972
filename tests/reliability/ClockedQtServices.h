#pragma once

#include "platform/qt/QtServices.h"

// The real Qt services with a scripted clock, installed for their lifetime:
// the splash hold passes without waiting, and the frame seeds the program's
// generator from the clock, so a seed replays the same run.
class TClockedQtServices : public TQtServices {
 public:
  explicit TClockedQtServices(long long startSeconds);
  ~TClockedQtServices() override;

  // The scripted clock: Sleep moves it on at once.
  long long Time() override;
  void Sleep(int milliseconds) override;

 private:
  TServices* Previous;
  long long Milliseconds;
};
