#include "platform/web/WebMessageLoop.h"

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/ControlBar.h"
#include "platform/Frame.h"
#include "platform/web/WebPeers.h"

namespace {

// The application's accelerator table, which the page translates its keys
// through (web/keys.js).
std::string AcceleratorsJson(const TApplication& application) {
  nlohmann::json table = nlohmann::json::array();
  for (const TAccelerator& key : application.GetAccelerators()) {
    table.push_back({{"character", key.Kind == TAccelerator::Character},
                     {"key", key.Key},
                     {"alt", key.Alt},
                     {"control", key.Control},
                     {"shift", key.Shift},
                     {"command", key.Command}});
  }
  return table.dump();
}

// The page gives click positions in 64ths of a CSS pixel.
constexpr double ClickUnits = 64.0;

unsigned ModKeys(int shift, int control) { return (shift ? MK_SHIFT : 0u) | (control ? MK_CONTROL : 0u); }

}  // namespace

int TWebMessageLoop::Run() {
  if (TFrameWindow* frame = Peers.Frame(); frame && frame->GetApplication())
    WebPage::SetAccelerators(AcceleratorsJson(*frame->GetApplication()));
  while (!Quitting) {
    Idle();
    Dispatch(WebPage::NextEvent());
  }
  WebPage::Ended(ExitCode);
  return ExitCode;
}

void TWebMessageLoop::Quit(int exitCode) {
  Quitting = true;
  ExitCode = exitCode;
}

void TWebMessageLoop::Idle() {
  TFrameWindow* frame = Peers.Frame();
  if (frame && !frame->IsClosed()) frame->IdleAction();
  Peers.Flush();
}

void TWebMessageLoop::Dispatch(const WebPage::TEvent& event) {
  TFrameWindow* frame = Peers.Frame();
  if (!frame || frame->IsClosed()) return;
  TWindow* client = frame->GetClientWindow();
  const int* args = event.Args;
  switch (event.Kind) {
    case WebPage::TEvent::Command:
      frame->RouteCommand(static_cast<unsigned>(args[0]));
      break;
    case WebPage::TEvent::Gadget:
      for (TControlBar* bar : frame->GetDecorations()) bar->ClickCommand(static_cast<unsigned>(args[0]));
      break;
    case WebPage::TEvent::Key:
      if (client) client->EvKeyDown(static_cast<unsigned>(args[0]), ModKeys(args[1], args[2]));
      break;
    case WebPage::TEvent::Click:
      if (client) client->EvLButtonUp(ModKeys(args[2], args[3]), client->ToLogical(args[0] / ClickUnits, args[1] / ClickUnits));
      break;
    case WebPage::TEvent::Press:
      if (client && args[0] >= 0) client->PressAccessibleItem(static_cast<size_t>(args[0]));
      break;
    case WebPage::TEvent::ViewChanged:
      Peers.ViewChanged();
      break;
    case WebPage::TEvent::None:
      break;
  }
}
