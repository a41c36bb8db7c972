#include <QButtonGroup>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <stdexcept>

#include "Controls.h"
#include "Dialog.h"
#include "Font.h"
#include "QtDialogTemplate.h"
#include "QtDialogs.h"
#include "QtFontMatch.h"

namespace {

// Dialog units scale with the dialog's font: a horizontal unit is a quarter
// of its average character width, a vertical one an eighth of its height.
class TDialogUnits {
 public:
  explicit TDialogUnits(const QFont& font) {
    QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    BaseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    BaseY = metrics.height();
  }

  QRect ToPixels(const QRect& box) const {
    return QRect(X(box.x()), Y(box.y()), X(box.width()), Y(box.height()));
  }

 private:
  int X(int units) const { return (units * BaseX + 2) / 4; }
  int Y(int units) const { return (units * BaseY + 4) / 8; }

  int BaseX = 0;
  int BaseY = 0;
};

// Esc and the close box reach the dialog object as Cancel; the object ends
// the run through done().
class TQtDialog : public QDialog {
 public:
  TQtDialog(TDialog& dialog, QWidget* owner)
      : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
        Dialog(dialog) {}

  void reject() override { Dialog.EvCommand(IDCANCEL); }

 private:
  TDialog& Dialog;
};

QWidget* MakeControl(const TDialogTemplate::TControl& control, TQtDialog& window, TDialog& dialog,
                     QButtonGroup& radioGroup) {
  if (control.Kind == "groupbox") return new QGroupBox(control.Text, &window);
  if (control.Kind == "static") {
    auto* label = new QLabel(control.Text, &window);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
  }
  if (control.Kind == "radiobutton") {
    auto* radio = new QRadioButton(control.Text, &window);
    radioGroup.addButton(radio);
    return radio;
  }
  if (control.Kind == "edit") {
    auto* edit = new QLineEdit(&window);
    edit->setFrame(control.Border);
    return edit;
  }
  if (control.Kind == "defpushbutton" || control.Kind == "pushbutton") {
    auto* button = new QPushButton(control.Text, &window);
    button->setDefault(control.Kind == "defpushbutton");
    unsigned id = static_cast<unsigned>(control.Id);
    QObject::connect(button, &QPushButton::clicked, &window, [&dialog, id] { dialog.EvCommand(id); });
    return button;
  }
  throw std::runtime_error("unknown control kind in dialog " + dialog.GetTemplateName() + ": " +
                           control.Kind.toStdString());
}

// The dialog's control objects are bound to their controls while it runs.
class TBoundDialog {
 public:
  TBoundDialog(TDialog& dialog, TQtDialog& window, const std::map<int, QWidget*>& controls) : Dialog(dialog) {
    for (TControl* control : Dialog.GetControls()) {
      auto found = controls.find(control->GetId());
      control->Bind(found == controls.end() ? nullptr : found->second);
    }
    Dialog.RunningPeer = &window;
  }
  ~TBoundDialog() {
    Dialog.RunningPeer = nullptr;
    for (TControl* control : Dialog.GetControls()) control->Bind(nullptr);
  }
  TBoundDialog(const TBoundDialog&) = delete;
  TBoundDialog& operator=(const TBoundDialog&) = delete;

 private:
  TDialog& Dialog;
};

}  // namespace

int RunQtDialog(TDialog& dialog, QWidget* owner) {
  TDialogTemplate layout = LoadDialogTemplate(dialog.GetTemplateName());
  TQtDialog window(dialog, owner);
  window.setWindowTitle(layout.Caption);
  // Templates use the system font, at the application font's size.
  window.setFont(QtFontFor(TFont("System", 0)));
  TDialogUnits units(window.font());

  // The template's radio buttons are automatic ones of a single group.
  QButtonGroup radioGroup;
  std::map<int, QWidget*> controls;
  for (const TDialogTemplate::TControl& control : layout.Controls) {
    QWidget* widget = MakeControl(control, window, dialog, radioGroup);
    widget->setObjectName(QString::number(control.Id));
    widget->setGeometry(units.ToPixels(control.Box));
    if (widget->focusPolicy() != Qt::NoFocus) widget->setFocusPolicy(control.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    controls.emplace(control.Id, widget);
  }

  QRect box = units.ToPixels(layout.Box);
  QPoint origin = owner ? owner->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  // The template places the client area, from the owner's client origin.
  window.setGeometry(QRect(origin + box.topLeft(), box.size()));
  window.setFixedSize(box.size());

  TBoundDialog bound(dialog, window, controls);
  dialog.SetupWindow();
  // A dialog that ended already while setting up does not open.
  if (dialog.GetResult() != 0) return dialog.GetResult();
  return window.exec();
}
