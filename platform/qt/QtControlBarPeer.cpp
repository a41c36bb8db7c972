#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <utility>
#include <vector>

#include "platform/ControlBar.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/QtFontMatch.h"
#include "platform/qt/QtWidgetPeer.h"

namespace {

// A control bar as a fixed tool bar: a raised picture button per button
// gadget, a gap per separator.
class TQtControlBarPeer : public TQtWidgetPeer<TControlBarPeer>, private TGadgetVisitor {
 public:
  TQtControlBarPeer(TControlBar& bar, QToolBar* toolBar, TQtPeerWidgets& widgets, TQtFonts& fonts)
      : TQtWidgetPeer(bar, toolBar, widgets, fonts), Bar(bar), Tools(*toolBar) {
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setOrientation(bar.GetDirection() == TControlBar::Horizontal ? Qt::Horizontal : Qt::Vertical);
    toolBar->toggleViewAction()->setVisible(false);
    if (const TFont* font = bar.GetFont()) toolBar->setFont(fonts.FontFor(*font));
    for (const auto& gadget : bar.GetGadgets()) gadget->Accept(*this);
  }

  void SyncGadgets() override {
    for (const auto& [button, gadget] : Buttons) {
      if (button) button->setEnabled(gadget->GetEnabled());
    }
  }

 private:
  void VisitSeparator(const TSeparatorGadget& separator) override {
    auto* gap = new QWidget(&Tools);
    if (Tools.orientation() == Qt::Horizontal) gap->setFixedWidth(separator.GetSize());
    else gap->setFixedHeight(separator.GetSize());
    Tools.addWidget(gap);
  }

  void VisitButton(const TButtonGadget& gadget) override {
    QPixmap glyph = QPixmap::fromImage(TBitmap(gadget.GetGlyphId()).Image().Image);
    auto* button = new QToolButton(&Tools);
    button->setObjectName(QString::number(gadget.GetCommandId()));
    button->setIcon(glyph);
    button->setIconSize(glyph.size());
    // The tool bar would scale its buttons' pictures to its own icon size.
    Tools.setIconSize(Tools.iconSize().expandedTo(glyph.size()));
    button->setAutoRaise(false);
    button->setEnabled(gadget.GetEnabled());
    const TButtonGadget* clicked = &gadget;
    QObject::connect(button, &QToolButton::clicked, button, [this, clicked] { Bar.ClickButton(*clicked); });
    Tools.addWidget(button);
    Buttons.emplace_back(button, &gadget);
  }

  TControlBar& Bar;
  QToolBar& Tools;
  std::vector<std::pair<QPointer<QToolButton>, const TButtonGadget*>> Buttons;
};

}  // namespace

std::unique_ptr<TControlBarPeer> MakeQtControlBarPeer(TControlBar& bar, TQtPeerWidgets& widgets, TQtFonts& fonts) {
  auto* toolBar = new QToolBar(widgets.WidgetOf(bar.GetParent()));
  return std::make_unique<TQtControlBarPeer>(bar, toolBar, widgets, fonts);
}
