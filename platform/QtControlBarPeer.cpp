/*
 * Shows a control bar as a Qt tool bar. The constructor walks the bar's gadgets and builds a
 * widget for each separator and button. Clicks then travel from the widget to the bar, while
 * enabled states travel the other way, copied from the gadgets when SyncGadgets is called.
 */
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <utility>
#include <vector>

#include "BitmapImage.h"
#include "ControlBar.h"
#include "QtFontMatch.h"
#include "QtWidgetPeer.h"

namespace {

// A control bar as a fixed tool bar: a raised picture button per button
// gadget, a gap per separator.
class TQtControlBarPeer : public TQtWidgetPeer {
 public:
  TQtControlBarPeer(TControlBar& bar, QToolBar* toolBar) : TQtWidgetPeer(toolBar), Bar(bar) {
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setOrientation(bar.GetDirection() == TControlBar::Horizontal ? Qt::Horizontal : Qt::Vertical);
    // A main window lists this action in its context menu; hiding it keeps the user from switching
    // the bar off there.
    toolBar->toggleViewAction()->setVisible(false);
    if (const TFont* font = bar.GetFont()) toolBar->setFont(QtFontFor(*font));
    // Gadgets are read once, so one inserted later gets no widget from this peer.
    for (const auto& gadget : bar.GetGadgets()) AddGadget(*toolBar, *gadget);
  }

  void SyncGadgets() override {
    for (const auto& [button, gadget] : Buttons) {
      // The QPointer turns null when Qt deletes the button, so a button already gone is skipped.
      if (button) button->setEnabled(gadget->GetEnabled());
    }
  }

 private:
  void AddGadget(QToolBar& tools, const TGadget& gadget) {
    if (auto* separator = dynamic_cast<const TSeparatorGadget*>(&gadget)) {
      auto* gap = new QWidget(&tools);
      if (tools.orientation() == Qt::Horizontal) gap->setFixedWidth(separator->GetSize());
      else gap->setFixedHeight(separator->GetSize());
      tools.addWidget(gap);
    } else if (auto* buttonGadget = dynamic_cast<const TButtonGadget*>(&gadget)) {
      QPixmap glyph = QPixmap::fromImage(TBitmap(buttonGadget->GetGlyphId()).Image().Image);
      auto* button = new QToolButton(&tools);
      button->setObjectName(QString::number(buttonGadget->GetCommandId()));
      button->setIcon(glyph);
      button->setIconSize(glyph.size());
      // The tool bar would scale its buttons' pictures to its own icon size.
      tools.setIconSize(tools.iconSize().expandedTo(glyph.size()));
      button->setAutoRaise(false);
      button->setEnabled(buttonGadget->GetEnabled());
      // Using the button as context ends the connection with it. The peer and the gadget are
      // captured by address and must live as long as clicks can arrive.
      QObject::connect(button, &QToolButton::clicked, button, [this, buttonGadget] { Bar.ClickButton(*buttonGadget); });
      tools.addWidget(button);
      Buttons.emplace_back(button, buttonGadget);
    }
  }

  TControlBar& Bar;
  std::vector<std::pair<QPointer<QToolButton>, const TButtonGadget*>> Buttons;
};

}  // namespace

std::unique_ptr<TWindowPeer> MakeControlBarPeer(TControlBar& bar) {
  return std::make_unique<TQtControlBarPeer>(bar, new QToolBar(PeerWidget(bar.GetParent())));
}
