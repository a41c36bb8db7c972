#pragma once

// Private to the Qt side: a decoded picture as Qt draws it.

#include <QImage>

struct TBitmapImage;

// A copy of picture, with its alpha, as Qt's own PNG reader gives it.
QImage ToQImage(const TBitmapImage& picture);
