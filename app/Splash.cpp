/*
 * Copies the title picture straight to the screen, then blocks until the hold is over.
 */
#include "app/Splash.h"

#include "platform/Bitmap.h"
#include "platform/DC.h"
#include "platform/Services.h"

namespace {
constexpr long long HoldSeconds = 3;
// Sleep between clock readings: the hold must not burn the processor.
constexpr int ClockPollMilliseconds = 50;
}  // namespace

TRect ShowSplash() {
  TScreenDC screen;
  TMemoryDC memory(screen);
  TBitmap picture("Bitmap_1");
  memory.SelectObject(picture);

  // Half the screen less half the picture: 1024 and 400 pixels give 512 - 200 = 312.
  int x = screen.GetDeviceCaps(HORZRES) / 2 - picture.Width() / 2;
  int y = screen.GetDeviceCaps(VERTRES) / 2 - picture.Height() / 2;
  screen.BitBlt(x, y, picture.Width(), picture.Height(), memory, 0, 0, SRCCOPY);

  long long start = Services().Time();
  while (Services().Time() - start < HoldSeconds) Services().Sleep(ClockPollMilliseconds);

  // The picture is destroyed before the memory DC, so it must be deselected first.
  memory.RestoreBitmap();
  return TRect{x, y, x + picture.Width(), y + picture.Height()};
}
