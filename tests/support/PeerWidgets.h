#pragma once

class QWidget;
class TWindow;

// The widget that shows window under the installed Qt services, or nullptr.
QWidget* PeerWidget(const TWindow* window);
