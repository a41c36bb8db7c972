#include "practice/MeasuringDC.h"

#include <memory>

#include "platform/Services.h"

TMeasuringDC::TMeasuringDC()
    : TPictureDC(std::make_shared<TDisplayList>(), Services().TextMeasure(), Services().ScreenSize()) {}
