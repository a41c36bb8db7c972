#include "tests/reliability/ClockedQtServices.h"

TClockedQtServices::TClockedQtServices(long long startSeconds)
    : Qt(MakeQtServices()), Previous(InstallServices(this)), Milliseconds(startSeconds * 1000) {}

TClockedQtServices::~TClockedQtServices() { InstallServices(Previous); }

int TClockedQtServices::MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) {
  return Qt->MessageBox(owner, text, caption, type);
}

int TClockedQtServices::ExecuteDialog(TDialog& dialog) { return Qt->ExecuteDialog(dialog); }

void TClockedQtServices::MessageBeep(unsigned type) { Qt->MessageBeep(type); }

bool TClockedQtServices::WinHelp(TWindow* owner, const char* file, unsigned command, unsigned long data) {
  return Qt->WinHelp(owner, file, command, data);
}

std::unique_ptr<TDC> TClockedQtServices::OpenWindowSurface(TWindow& window) { return Qt->OpenWindowSurface(window); }

std::unique_ptr<TDC> TClockedQtServices::OpenScreenSurface() { return Qt->OpenScreenSurface(); }

void TClockedQtServices::RepaintScreen(const TRect& rect) { Qt->RepaintScreen(rect); }

TSize TClockedQtServices::ScreenSize() { return Qt->ScreenSize(); }

long long TClockedQtServices::Time() { return Milliseconds / 1000; }

void TClockedQtServices::Sleep(int milliseconds) { Milliseconds += milliseconds; }

void TClockedQtServices::SeedRandom(unsigned seed) { Qt->SeedRandom(seed); }

int TClockedQtServices::Rand() { return Qt->Rand(); }
