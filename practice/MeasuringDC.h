#pragma once

#include "platform/PictureDC.h"

// A surface that shows nothing: what is drawn on it only moves the running
// x, so a line can be measured before it is drawn.
class TMeasuringDC : public TPictureDC {
 public:
  TMeasuringDC();
};
