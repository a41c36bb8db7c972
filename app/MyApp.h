#pragma once

#include "platform/Application.h"

// The application: splash, main frame, accelerators, and Exit.
class TMyApp : public TApplication {
 public:
  TMyApp();
  ~TMyApp() override;

  void InitMainWindow() override;
  void InitInstance() override;
  bool EvCommand(unsigned id) override;
  bool HasCommand(unsigned id) const override;

  void CmExit();
};
