#include "Controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "BitmapImage.h"
#include "Dialog.h"

TControl::TControl(TDialog* parent, int id) : Parent(parent), Id(id) {
  if (Parent) Parent->AddControl(this);
}

TControl::~TControl() {
  if (Parent) Parent->RemoveControl(this);
}

void TControl::Bind(QWidget* widget) { Widget = widget; }

TRadioButton::TRadioButton(TDialog* parent, int id) : TControl(parent, id) {}

void TRadioButton::SetCheck(int check) {
  Check = check == BF_CHECKED ? BF_CHECKED : BF_UNCHECKED;
  auto* button = qobject_cast<QAbstractButton*>(Widget);
  if (!button) return;
  if (Check == BF_CHECKED) {
    button->setChecked(true);  // the group unchecks the others
    return;
  }
  // An exclusive group refuses to uncheck its checked button; a dialog may
  // still open with none checked.
  QButtonGroup* group = button->group();
  bool groupExclusive = group && group->exclusive();
  bool autoExclusive = button->autoExclusive();
  if (groupExclusive) group->setExclusive(false);
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(autoExclusive);
  if (groupExclusive) group->setExclusive(true);
}

int TRadioButton::GetCheck() const {
  if (auto* button = qobject_cast<QAbstractButton*>(Widget)) return button->isChecked() ? BF_CHECKED : BF_UNCHECKED;
  return Check;
}

void TRadioButton::Bind(QWidget* widget) {
  if (!widget) Check = GetCheck();
  TControl::Bind(widget);
  if (widget) SetCheck(Check);
}

TEdit::TEdit(TDialog* parent, int id, unsigned textLimit) : TControl(parent, id), TextLimit(textLimit) {}

void TEdit::SetText(const char* text) {
  Text = text;
  if (auto* edit = qobject_cast<QLineEdit*>(Widget)) edit->setText(QString::fromUtf8(text));
}

std::string TEdit::GetText() const {
  if (auto* edit = qobject_cast<QLineEdit*>(Widget)) return edit->text().toStdString();
  return Text;
}

void TEdit::Bind(QWidget* widget) {
  if (!widget) Text = GetText();
  TControl::Bind(widget);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // The limit counts the terminating NUL.
    edit->setMaxLength(static_cast<int>(TextLimit) - 1);
    edit->setText(QString::fromUtf8(Text.c_str()));
  }
}

TGlyphButton::TGlyphButton(TDialog* parent, int id, int glyphResourceId, TColor faceColor)
    : TControl(parent, id), Glyph(std::make_unique<TBitmap>(glyphResourceId)), FaceColor(faceColor) {}

void TGlyphButton::Bind(QWidget* widget) {
  TControl::Bind(widget);
  auto* button = qobject_cast<QPushButton*>(widget);
  if (!button) return;
  // Pixels of the face colour take the button's own face colour.
  QImage glyph = Glyph->Image().Image.convertToFormat(QImage::Format_ARGB32);
  QRgb face = qRgb(FaceColor.Red(), FaceColor.Green(), FaceColor.Blue());
  QRgb buttonFace = button->palette().color(QPalette::Button).rgb();
  for (int y = 0; y < glyph.height(); ++y) {
    for (int x = 0; x < glyph.width(); ++x) {
      if ((glyph.pixel(x, y) & 0xFFFFFF) == (face & 0xFFFFFF)) glyph.setPixel(x, y, buttonFace);
    }
  }
  button->setIcon(QIcon(QPixmap::fromImage(glyph)));
  button->setIconSize(glyph.size());
}
