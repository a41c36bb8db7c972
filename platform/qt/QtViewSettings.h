#pragma once

// Private to the Qt side: the view choices kept between runs, in the
// desktop's settings store under the application's id.

#include "platform/ViewSettings.h"

TViewSettings LoadKeptViewSettings();
void KeepViewSettings(const TViewSettings& settings);
