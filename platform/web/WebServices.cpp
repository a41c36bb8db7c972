#include "platform/web/WebServices.h"

#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/Catalogs.h"
#include "platform/Dialog.h"
#include "platform/HelpFiles.h"
#include "platform/PictureDC.h"
#include "platform/ResourceFiles.h"
#include "platform/Translation.h"
#include "platform/Window.h"
#include "platform/web/WebDialogPeer.h"
#include "platform/web/WebMessageLoop.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPicture.h"

namespace {

// The clipboard's and the printer's picture is twice the logical size,
// sharp on a projector and on paper, as on the desktop.
constexpr double CopyScale = 2.0;

// What the page shows of the program's resources: the pictures. (The help
// pages are the site's own files, and the single file's own resources.)
bool ShownByThePage(const char* path) { return std::string_view(path).starts_with("bitmaps/"); }

// The language in use as HTML writes it: "pt-BR".
std::string PageLanguage() {
  std::string language = CurrentLanguage();
  for (char& c : language) {
    if (c == '_') c = '-';
  }
  return language;
}

// The translations of the language in use by their English texts (those
// without a context: the page's own have none).
std::string PageTranslations() {
  nlohmann::json texts = nlohmann::json::object();
  for (std::size_t c = 0; c < CatalogCount; ++c) {
    if (std::strcmp(Catalogs[c].Language, CurrentLanguage()) != 0) continue;
    for (std::size_t e = 0; e < Catalogs[c].Count; ++e) {
      const TCatalogEntry& entry = Catalogs[c].Entries[e];
      if (!std::strchr(entry.Key, '\x04')) texts[entry.Key] = entry.Forms[0];
    }
  }
  return texts.dump();
}

TWebView OutputView(const TWindow& window) {
  TWebView view = WindowView(window);
  view.Scale = CopyScale;
  view.DevicePixelRatio = 1.0;
  return view;
}

}  // namespace

TWebServices::TWebServices(std::optional<unsigned> fixedSeed) : FixedSeed(fixedSeed) {
  WebPage::WaitUntilReady();
  WebPage::UseLanguage(PageLanguage(), PageTranslations());
  for (std::size_t i = 0; i < ResourceFileCount; ++i) {
    const TResourceFile& file = ResourceFiles[i];
    if (ShownByThePage(file.Path))
      WebPage::AddResource(file.Path, std::string_view(reinterpret_cast<const char*>(file.Bytes), file.Size));
  }
}

TWebServices::~TWebServices() = default;

std::unique_ptr<TWindowPeer> TWebServices::MakeWindowPeer(TWindow& window) { return MakeWebWindowPeer(window, Peers); }

std::unique_ptr<TFramePeer> TWebServices::MakeFramePeer(TFrameWindow& frame) { return MakeWebFramePeer(frame, Peers); }

std::unique_ptr<TControlBarPeer> TWebServices::MakeControlBarPeer(TControlBar& bar) {
  return MakeWebControlBarPeer(bar, Peers);
}

std::unique_ptr<TMessageLoopPeer> TWebServices::MakeMessageLoop() { return std::make_unique<TWebMessageLoop>(Peers); }

void TWebServices::UseThreeDLook() { WebPage::UseThreeDLook(); }

void TWebServices::Flush() {
  Peers.Flush();
  if (!ScreenStale) return;
  TWebView view;
  view.Logical = ScreenSize();
  WebPage::SetScreen(PictureJson(*Screen, view));
  ScreenStale = false;
}

int TWebServices::MessageBox(TWindow*, const char* text, const char* caption, unsigned type) {
  Flush();
  WebPage::MessageBox(text, caption, type);
  return IDOK;
}

int TWebServices::ExecuteDialog(TDialog& dialog) {
  Flush();
  return RunWebDialog(dialog);
}

void TWebServices::MessageBeep(unsigned) { WebPage::Beep(); }

bool TWebServices::WinHelp(TWindow*, const char* file, unsigned command, unsigned long) {
  const char* page = HelpPageOf(file);
  if (!page || (command != HELP_CONTENTS && command != HELP_QUIT)) return false;
  WebPage::ShowHelp(page, command == HELP_CONTENTS);
  return true;
}

std::unique_ptr<TDC> TWebServices::OpenWindowSurface(TWindow& window) { return window.OpenPictureSurface(); }

const TTextMeasure& TWebServices::TextMeasure() { return Measure; }

std::unique_ptr<TDC> TWebServices::OpenScreenSurface() {
  return std::make_unique<TPictureDC>(Screen, Measure, ScreenSize(), [this] { ScreenStale = true; });
}

// The windows now cover what was drawn onto the screen.
void TWebServices::RepaintScreen(const TRect&) {
  Screen->clear();
  ScreenStale = true;
  Flush();
}

// The page's viewport is the program's screen.
TSize TWebServices::ScreenSize() { return WebPage::ViewportSize(); }

TViewSettings TWebServices::LoadViewSettings() {
  TViewSettings settings;
  // A zoom that is no step is taken as the actual size by the frame's view.
  WebPage::LoadView(settings.ZoomPercent, settings.FitToWindow, settings.HighContrast);
  return settings;
}

void TWebServices::SaveViewSettings(const TViewSettings& settings) {
  WebPage::SaveView(settings.ZoomPercent, settings.FitToWindow, settings.HighContrast);
}

void TWebServices::CopyPicture(const TWindow& window) {
  WebPage::CopyPicture(PictureJson(window.Picture(), OutputView(window)));
}

// The page prints the picture through the browser's own print dialog,
// which tells nothing of what the user chose there.
bool TWebServices::PrintPicture(TWindow& window) {
  WebPage::PrintPicture(PictureJson(window.Picture(), OutputView(window)));
  return true;
}

long long TWebServices::Time() { return static_cast<long long>(std::time(nullptr)); }

// The page goes on showing what was drawn meanwhile, without input reaching
// the program.
void TWebServices::Sleep(int milliseconds) {
  Flush();
  WebPage::Sleep(milliseconds);
}

void TWebServices::SeedRandom(unsigned seed) { Generator.seed(FixedSeed.value_or(seed)); }

// The top 31 bits of the 32 the generator gives: uniform over 0..RAND_LIMIT.
int TWebServices::Rand() { return static_cast<int>(Generator() >> 1); }
