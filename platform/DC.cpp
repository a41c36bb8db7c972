/*
 * Measures whole strings and opens window and screen surfaces through the installed services,
 * ready for forwarding.
 */
#include "DC.h"

#include <cstring>

#include "Services.h"

TSize TDC::GetTextExtent(const char* text) { return GetTextExtent(text, static_cast<int>(std::strlen(text))); }

TWindowDC::TWindowDC(TWindow& window) : TForwardingDC(Services().OpenWindowSurface(window)) {}

TScreenDC::TScreenDC() : TForwardingDC(Services().OpenScreenSurface()) {}
