#pragma once

#include "platform/Application.h"
#include "platform/ViewSettings.h"

// The application: splash, main frame, accelerators, and Exit.
class TMyApp : public TApplication {
 public:
  // view: the command line's choices over the kept ones.
  explicit TMyApp(const TViewOverride& view = {});
  ~TMyApp() override;

  void InitMainWindow() override;
  void InitInstance() override;
  bool EvCommand(unsigned id) override;
  bool HasCommand(unsigned id) const override;

  void CmExit();

 private:
  TViewOverride ViewOverride;
};
