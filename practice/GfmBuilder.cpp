#include "practice/GfmBuilder.h"

#include <cmath>

#include "platform/Services.h"
#include "platform/Translation.h"
#include "practice/PracticeAccessible.h"
#include "practice/PracticeCatalog.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"

void ClickTile(TPracticeWindow& window, const TPoint& point) {
  const TPracticeSubstance& substance = PracticeSubstance(window.SubstanceIndex);
  for (int k = 0; k < substance.TileCount; ++k) {
    if (!StrictlyInside(TileRect(k), point)) continue;
    window.CurrentWeight = static_cast<float>(window.CurrentWeight + AtomicMass(substance.Tiles[k]));
    ++window.TileClicks[k];
    // Drawn while the message below is open, so the student sees the sum judged.
    window.Invalidate(false);
    window.Announce(TilePickAnnouncement(window, k));
  }

  // Any weight in the same whole-number step as the substance's is right.
  double target = std::ceil(substance.ComparisonValue);
  if (std::ceil(window.CurrentWeight) == target) {
    window.MessageBox(Translated("You have the correct gram formula mass!!"), Translated("Goody for you!!"),
                      MB_ICONINFORMATION);
    window.CalcPending = true;
    window.ChooseGiven();
  }
  if (std::ceil(window.CurrentWeight) > target) {
    window.MessageBox(Translated("You exceeded the correct gram formula mass!! Try again."), Translated("Boo!!"),
                      MB_ICONSTOP);
    window.CurrentWeight = 0;
    for (int& clicks : window.TileClicks) clicks = 0;
    window.Invalidate(true);
    window.Announce(RestartAnnouncement(window));
  }
}
