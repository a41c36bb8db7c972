#include <QAbstractButton>
#include <QLayout>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolBar>
#include <string>
#include <utility>
#include <vector>

#include "platform/ControlBar.h"
#include "platform/Frame.h"
#include "platform/qt/QtBitmapVariants.h"
#include "platform/qt/QtFontMatch.h"
#include "platform/qt/QtWidgetPeer.h"

namespace {

// A picture button as the old bars drew them: raised while up, sunken with
// its picture moved down and right while pressed, its picture grayed while
// disabled; never framed only on hover.
class TGadgetButton : public QAbstractButton {
 public:
  TGadgetButton(const QImage& glyph, QWidget* parent) : QAbstractButton(parent) {
    SetGlyph(glyph);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

  // glyph's device pixel ratio says how many of its pixels make one of the button's.
  void SetGlyph(const QImage& glyph) {
    setIcon(QPixmap::fromImage(glyph));
    setIconSize(glyph.deviceIndependentSize().toSize());
  }

  // The bevel and a pixel of face on each side of the picture.
  QSize sizeHint() const override { return iconSize() + QSize(2 * Border, 2 * Border); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    option.state &= ~QStyle::State_MouseOver;
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, option);
    QPixmap glyph = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    QPoint at((width() - iconSize().width()) / 2, (height() - iconSize().height()) / 2);
    if (isDown()) at += QPoint(1, 1);
    painter.drawPixmap(at, glyph);
  }

 private:
  static constexpr int Border = 3;
};

// A control bar as a fixed tool bar: a picture button per button gadget, a
// gap of its size per separator, and nothing else between them.
class TQtControlBarPeer : public TQtWidgetPeer<TControlBarPeer>, private TGadgetVisitor {
 public:
  TQtControlBarPeer(TControlBar& bar, QToolBar* toolBar, TQtPeerWidgets& widgets, TQtFonts& fonts)
      : TQtWidgetPeer(bar, toolBar, widgets, fonts), Bar(bar), Tools(*toolBar) {
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setOrientation(bar.GetDirection() == TControlBar::Horizontal ? Qt::Horizontal : Qt::Vertical);
    toolBar->toggleViewAction()->setVisible(false);
    toolBar->layout()->setSpacing(0);
    if (const TFont* font = bar.GetFont()) toolBar->setFont(fonts.FontFor(*font));
    for (const auto& gadget : bar.GetGadgets()) gadget->Accept(*this);
  }

  // The palette changed, or the screen's scale: the glyphs drawn for them.
  void PictureChanged() override {
    for (const auto& [button, gadget] : Buttons) {
      if (button) button->SetGlyph(GlyphOf(*gadget));
    }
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
    auto* button = new TGadgetButton(GlyphOf(gadget), &Tools);
    button->setObjectName(QString::number(gadget.GetCommandId()));
    if (const TMenu::TItem* item = Bar.MenuItemOf(gadget)) {
      button->setAccessibleName(QString::fromStdString(MenuItemWords(item->Text)));
      button->setAccessibleDescription(QString::fromStdString(item->Hint));
    }
    button->setEnabled(gadget.GetEnabled());
    const TButtonGadget* clicked = &gadget;
    QObject::connect(button, &QAbstractButton::clicked, button, [this, clicked] { Bar.ClickButton(*clicked); });
    Tools.addWidget(button);
    Buttons.emplace_back(button, &gadget);
  }

  QImage GlyphOf(const TButtonGadget& gadget) const {
    return BitmapVariant(std::to_string(gadget.GetGlyphId()), Tools.devicePixelRatioF(),
                         Bar.ViewPalette().IsHighContrast());
  }

  TControlBar& Bar;
  QToolBar& Tools;
  std::vector<std::pair<QPointer<TGadgetButton>, const TButtonGadget*>> Buttons;
};

}  // namespace

std::unique_ptr<TControlBarPeer> MakeQtControlBarPeer(TControlBar& bar, TQtPeerWidgets& widgets, TQtFonts& fonts) {
  auto* toolBar = new QToolBar(widgets.WidgetOf(bar.GetParent()));
  return std::make_unique<TQtControlBarPeer>(bar, toolBar, widgets, fonts);
}
