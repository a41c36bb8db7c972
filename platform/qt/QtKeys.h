#pragma once

// Private to the Qt side: Qt's keys by the old API's numbers.

#include <Qt>

// The virtual key of a Qt key: letters and digits are their own, the
// function keys count from VK_F1, and the window keys (Tab, Shift+Tab as
// Tab, Return and Enter, Space, Home, End, the arrows) have theirs; 0 for
// any other key.
unsigned VirtualKeyOf(int qtKey);

// MK_SHIFT and MK_CONTROL of the modifiers held.
unsigned ModifierKeysOf(Qt::KeyboardModifiers modifiers);
