#include "tests/support/PeerWidgets.h"

#include "platform/qt/QtServices.h"

QWidget* PeerWidget(const TWindow* window) {
  auto* qt = dynamic_cast<TQtServices*>(&Services());
  return qt ? qt->WidgetOf(window) : nullptr;
}
