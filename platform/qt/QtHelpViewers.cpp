#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <optional>
#include <string_view>

#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/qt/QtHelpViewers.h"

struct THelpFile {
  const char* Name;
  const char* Page;
};

namespace {

// The program's help files and the resource pages that hold them.
const THelpFile HelpFiles[] = {
    {"STOIKON.HLP", "help/stoikon.html"},
    {"WINHELP.HLP", "help/winhelp.html"},
};

const THelpFile* FindHelpFile(const char* name) {
  for (const THelpFile& file : HelpFiles) {
    if (QString::fromUtf8(name).compare(QLatin1String(file.Name), Qt::CaseInsensitive) == 0) return &file;
  }
  return nullptr;
}

const QSize ViewerSize(640, 520);

// The viewer's own keys: two that close it, and the frame's Exit key, which
// closes the owner's window as Exit does.
void AddKeys(QTextBrowser& viewer, QWidget* owner) {
  for (QKeySequence close : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    QObject::connect(new QShortcut(close, &viewer), &QShortcut::activated, &viewer, &QWidget::close);
  QPointer<QWidget> frame = owner ? owner->window() : nullptr;
  QObject::connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_X), &viewer), &QShortcut::activated, &viewer,
                   [frame] {
                     if (frame) frame->close();
                   });
}

// A window of its own, not one kept above the program's: the student
// switches between the two. It opens over the owner.
QTextBrowser* MakeViewer(QWidget* owner) {
  auto* viewer = new QTextBrowser;
  viewer->setOpenExternalLinks(true);
  viewer->resize(ViewerSize);
  if (owner) viewer->move(owner->window()->geometry().center() - QPoint(ViewerSize.width() / 2, ViewerSize.height() / 2));
  AddKeys(*viewer, owner);
  return viewer;
}

void ShowContents(QTextBrowser& viewer, const THelpFile& file) {
  if (std::optional<std::string_view> page = FindResourceFile(file.Page)) {
    viewer.setHtml(QString::fromUtf8(page->data(), static_cast<qsizetype>(page->size())));
  } else {
    viewer.setPlainText(QStringLiteral("The help page %1 was not found.").arg(QLatin1String(file.Name)));
  }
  QString title = viewer.documentTitle();
  viewer.setWindowTitle(title.isEmpty() ? QLatin1String(file.Name) : title);
  viewer.show();
  viewer.raise();
  viewer.activateWindow();
}

}  // namespace

TQtHelpViewers::~TQtHelpViewers() {
  for (auto& [file, viewer] : Viewers) delete viewer.data();
}

bool TQtHelpViewers::WinHelp(QWidget* owner, const char* file, unsigned command) {
  const THelpFile* help = FindHelpFile(file);
  if (!help) return false;
  QPointer<QTextBrowser>& viewer = Viewers[help];
  switch (command) {
    case HELP_CONTENTS:
      if (!viewer) viewer = MakeViewer(owner);
      ShowContents(*viewer, *help);
      return true;
    case HELP_QUIT:
      // Closed, not deleted: the quit may come from a key of the viewer itself.
      if (viewer) viewer->close();
      return true;
    default:
      return false;
  }
}
