#include <QApplication>
#include <QButtonGroup>
#include <QFontInfo>
#include <QDialog>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractButton>
#include <QPalette>
#include <QPointer>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/DialogLayout.h"
#include "platform/DialogReading.h"
#include "platform/DialogTemplate.h"
#include "platform/Font.h"
#include "platform/Peers.h"
#include "platform/qt/QtBitmapVariants.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFontMatch.h"
#include "platform/qt/QtRadioGroupKeys.h"
#include "platform/qt/QtSilentText.h"
#include "platform/qt/QtTitleBar.h"

namespace {

// The templates were laid out for a face with narrow capitals and wide
// blanks beside its average letter. In ours, these proportions keep every
// static text inside its rectangle, every formula's subscripts clear of the
// letters beside them and the raised exponent of the value dialog in the
// gap after its "10", at 100 % and 200 % (the tests check every static text
// of every template). From the application font's pixel size P: a dialog
// unit is 3P/16 pixels across and 7P/48 down, and texts take DejaVu Sans at
// P pixels with P/2 more pixels at each blank.
class TDialogUnits {
 public:
  explicit TDialogUnits(int fontPixels) : FontPixels(fontPixels) {}

  QRect ToPixels(const TRect& box) const {
    return QRect(X(box.left), Y(box.top), X(box.Width()), Y(box.Height()));
  }
  // The fewest units across that hold pixels.
  int UnitsAcross(int pixels) const { return (pixels * 16 + 3 * FontPixels - 1) / (3 * FontPixels); }

 private:
  int X(int units) const { return (units * 3 * FontPixels + 8) / 16; }
  int Y(int units) const { return (units * 7 * FontPixels + 24) / 48; }

  int FontPixels;
};

int ApplicationFontPixels() { return QFontInfo(QApplication::font()).pixelSize(); }

QFont DialogFace(TQtFonts& fonts) {
  int pixels = ApplicationFontPixels();
  QFont face = fonts.FontFor(TFont("DejaVu Sans", -pixels));
  face.setWordSpacing(pixels / 2);
  return face;
}

// Esc and the close box reach the dialog object as Cancel; the object ends
// the run through done(). A child of its owner's window, which makes it that
// window's transient: window managers and compositors keep it over its
// owner. A title, a close button, and neither maximize nor minimize.
class TQtDialog : public QDialog {
 public:
  TQtDialog(TDialog& dialog, QWidget* owner)
      : QDialog(owner ? owner->window() : nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                                       Qt::MSWindowsFixedSizeDialogHint),
        Dialog(dialog) {}

  void reject() override { Dialog.EvCommand(IDCANCEL); }

 private:
  TDialog& Dialog;
};

QWidget* MakeControl(const TDialogTemplate::TControl& control, bool silent, TQtDialog& window, TDialog& dialog,
                     QButtonGroup& radioGroup) {
  QString text = QString::fromStdString(control.Text);
  if (control.Kind == "groupbox") return new QGroupBox(text, &window);
  if (control.Kind == "static") {
    auto* label = new QLabel(&window);
    // Silenced before its text can tell a reader of it.
    if (silent) SilenceForReaders(*label);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
  }
  if (control.Kind == "radiobutton") {
    auto* radio = new QRadioButton(text, &window);
    radioGroup.addButton(radio);
    return radio;
  }
  if (control.Kind == "edit") {
    auto* edit = new QLineEdit(&window);
    edit->setFrame(control.Border);
    return edit;
  }
  if (control.Kind == "defpushbutton" || control.Kind == "pushbutton") {
    auto* button = new QPushButton(text, &window);
    button->setDefault(control.Kind == "defpushbutton");
    unsigned id = static_cast<unsigned>(control.Id);
    QObject::connect(button, &QPushButton::clicked, &window, [&dialog, id] { dialog.EvCommand(id); });
    return button;
  }
  throw std::runtime_error("unknown control kind in dialog " + dialog.GetTemplateName() + ": " + control.Kind);
}

// What a reader says for the controls without text of their own: a radio
// button its formula, an edit the static text just above it, which labels
// it. A static whose template says what it speaks is read so.
void NameControlsByTheirStatics(const TDialogTemplate& layout, const std::vector<QWidget*>& made) {
  for (size_t c = 0; c < layout.Controls.size(); ++c) {
    std::string spoken = SpokenName(layout, c);
    if (!spoken.empty()) made[c]->setAccessibleName(QString::fromStdString(spoken));
    if (std::optional<size_t> above = EditLabel(layout, c)) {
      if (auto* shown = qobject_cast<QLabel*>(made[*above])) shown->setBuddy(made[c]);
    }
  }
}

class TQtRadioButtonPeer : public TRadioButtonPeer {
 public:
  explicit TQtRadioButtonPeer(QAbstractButton& button) : Button(&button) {}

  void SetCheck(int check) override {
    if (!Button) return;
    if (check == BF_CHECKED) {
      Button->setChecked(true);  // the group unchecks the others
      return;
    }
    // An exclusive group refuses to uncheck its checked button; a dialog may
    // still open with none checked.
    QButtonGroup* group = Button->group();
    bool groupExclusive = group && group->exclusive();
    bool autoExclusive = Button->autoExclusive();
    if (groupExclusive) group->setExclusive(false);
    Button->setAutoExclusive(false);
    Button->setChecked(false);
    Button->setAutoExclusive(autoExclusive);
    if (groupExclusive) group->setExclusive(true);
  }

  int GetCheck() const override { return Button && Button->isChecked() ? BF_CHECKED : BF_UNCHECKED; }

 private:
  QPointer<QAbstractButton> Button;
};

class TQtEditPeer : public TEditPeer {
 public:
  TQtEditPeer(QLineEdit& edit, unsigned textLimit) : Edit(&edit) {
    // The limit counts the terminating NUL.
    edit.setMaxLength(static_cast<int>(textLimit) - 1);
  }

  void SetText(const std::string& text) override {
    if (Edit) Edit->setText(QString::fromStdString(text));
  }
  std::string GetText() const override { return Edit ? Edit->text().toStdString() : std::string(); }

 private:
  QPointer<QLineEdit> Edit;
};

// A dialog window built from its template, with the dialog object's
// controls bound to it while it runs.
class TQtDialogPeer : public TDialogPeer {
 public:
  TQtDialogPeer(TDialog& dialog, QWidget* owner, TQtFonts& fonts)
      : Dialog(dialog), Owner(owner), Window(dialog, owner), Layout(LoadDialogTemplate(dialog.GetTemplateName())) {
    Window.setWindowTitle(QString::fromStdString(Layout.Caption));
    Window.setFont(DialogFace(fonts));
    std::vector<bool> silent = SilentStatics(Layout);
    for (const TDialogTemplate::TControl& control : Layout.Controls) {
      QWidget* widget = MakeControl(control, silent[Made.size()], Window, dialog, RadioGroup);
      Made.push_back(widget);
      widget->setObjectName(QString::number(control.Id));
      if (widget->focusPolicy() != Qt::NoFocus)
        widget->setFocusPolicy(control.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
      Controls.emplace(control.Id, widget);
    }
    NameControlsByTheirStatics(Layout, Made);
    Dialog.AttachPeer(this);
  }

  ~TQtDialogPeer() override { Dialog.AttachPeer(nullptr); }
  TQtDialogPeer(const TQtDialogPeer&) = delete;
  TQtDialogPeer& operator=(const TQtDialogPeer&) = delete;

  int Run() {
    Dialog.SetupWindow();
    Place();
    // The keyboard starts on the checked button, and the group follows
    // the checks SetupWindow made.
    TQtRadioGroupKeys* keys = new TQtRadioGroupKeys(RadioGroup);
    if (QAbstractButton* stop = keys->Stop()) stop->setFocus(Qt::OtherFocusReason);
    // A dialog that ended already while setting up does not open.
    if (Dialog.GetResult() != 0) return Dialog.GetResult();
    return Window.exec();
  }

  std::unique_ptr<TRadioButtonPeer> BindRadioButton(int id) override {
    auto* button = qobject_cast<QAbstractButton*>(ControlOf(id));
    if (!button) return nullptr;
    return std::make_unique<TQtRadioButtonPeer>(*button);
  }

  std::unique_ptr<TEditPeer> BindEdit(int id, unsigned textLimit) override {
    auto* edit = qobject_cast<QLineEdit*>(ControlOf(id));
    if (!edit) return nullptr;
    return std::make_unique<TQtEditPeer>(*edit, textLimit);
  }

  void BindGlyphButton(int id, const TBitmap& glyph, TColor faceColor) override {
    auto* button = qobject_cast<QPushButton*>(ControlOf(id));
    if (!button) return;
    // Drawn for the screen's scale, in high contrast where the owner shows it;
    // pixels of the face colour take the button's own face colour.
    const TWindow* owner = Dialog.GetParent();
    bool highContrast = owner && owner->ViewPalette().IsHighContrast();
    QImage image = BitmapVariant(glyph.Name(), button->devicePixelRatioF(), highContrast)
                       .convertToFormat(QImage::Format_ARGB32);
    QRgb face = qRgb(faceColor.Red(), faceColor.Green(), faceColor.Blue()) & 0xFFFFFF;
    QRgb buttonFace = button->palette().color(QPalette::Button).rgb();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if ((image.pixel(x, y) & 0xFFFFFF) == face) image.setPixel(x, y, buttonFace);
      }
    }
    button->setIcon(QIcon(QPixmap::fromImage(image)));
    button->setIconSize(image.deviceIndependentSize().toSize());
  }

  void End(int result) override { Window.done(result); }

 private:
  // The controls at the places of the template laid out for their texts,
  // once the dialog object has bound them (a glyph takes room on its button).
  void Place() {
    TDialogUnits units(ApplicationFontPixels());
    TDialogTemplate fitted = FittedToTexts(
        Layout, [&](size_t control, std::string_view text) { return units.UnitsAcross(TextPixels(control, text)); });
    QRect box = units.ToPixels(fitted.Box);
    // A dialog is at least as wide as its title bar needs to show the whole
    // caption; the template's controls stay centred in the wider one, and
    // below the program's own title bar where it has one.
    bool ownTitleBar = RunningTitleBarDrawer() == TTitleBarDrawer::Program;
    int titleBarHeight = ownTitleBar ? OwnTitleBarHeight() : 0;
    QSize size(std::max(box.width(), TitleBarWidth(Window.windowTitle())), box.height() + titleBarHeight);
    QPoint offset((size.width() - box.width()) / 2, titleBarHeight);
    for (size_t c = 0; c < Made.size(); ++c) Made[c]->setGeometry(units.ToPixels(fitted.Controls[c].Box).translated(offset));
    QPoint origin = Owner ? Owner->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    // The template places the client area, from the owner's client origin;
    // the controls keep that place when the dialog is wider. (A Wayland
    // compositor places the dialog itself, over its owner.)
    Window.setGeometry(QRect(origin + box.topLeft() - offset, size));
    Window.setFixedSize(size);
    if (ownTitleBar) GiveOwnTitleBar(Window);
  }

  // The whole pixels a control needs for text on one line (a label wraps a
  // text that takes a fraction of a pixel more than its width): a button's
  // its circle or glyph and bevel beside the text, as much as they take
  // beside its own.
  int TextPixels(size_t control, std::string_view text) const {
    QFontMetricsF metrics(Made[control]->font());
    auto shown = [](QString words) { return words.remove(u'&'); };
    double pixels = metrics.horizontalAdvance(shown(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
    if (auto* button = qobject_cast<QAbstractButton*>(Made[control]))
      pixels += button->sizeHint().width() - metrics.horizontalAdvance(shown(button->text()));
    return static_cast<int>(std::ceil(pixels));
  }

  QWidget* ControlOf(int id) const {
    auto found = Controls.find(id);
    return found == Controls.end() ? nullptr : found->second;
  }

  TDialog& Dialog;
  QWidget* Owner;
  TQtDialog Window;
  TDialogTemplate Layout;
  // The template's radio buttons are automatic ones of a single group.
  QButtonGroup RadioGroup;
  std::vector<QWidget*> Made;  // by the template's order
  std::map<int, QWidget*> Controls;
};

}  // namespace

int RunQtDialog(TDialog& dialog, QWidget* owner, TQtFonts& fonts) {
  TQtDialogPeer peer(dialog, owner, fonts);
  return peer.Run();
}
