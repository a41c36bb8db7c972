#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <optional>
#include <string_view>

#include "platform/HelpFiles.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/Translation.h"
#include "platform/qt/QtHelpViewers.h"

namespace {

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

void ShowContents(QTextBrowser& viewer, const char* file, const char* page) {
  if (std::optional<std::string_view> contents = FindResourceFile(page)) {
    viewer.setHtml(QString::fromUtf8(contents->data(), static_cast<qsizetype>(contents->size())));
  } else {
    // Translators: {1} is the help file's name, as "STOIKON.HLP".
    viewer.setPlainText(QString::fromUtf8(Filled(Translated("The help page {1} was not found."), {file}).c_str()));
  }
  QString title = viewer.documentTitle();
  viewer.setWindowTitle(title.isEmpty() ? QLatin1String(file) : title);
  viewer.show();
  viewer.raise();
  viewer.activateWindow();
}

}  // namespace

TQtHelpViewers::~TQtHelpViewers() {
  for (auto& [file, viewer] : Viewers) delete viewer.data();
}

bool TQtHelpViewers::WinHelp(QWidget* owner, const char* file, unsigned command) {
  const char* page = HelpPageOf(file);
  if (!page) return false;
  QPointer<QTextBrowser>& viewer = Viewers[page];
  switch (command) {
    case HELP_CONTENTS:
      if (!viewer) viewer = MakeViewer(owner);
      ShowContents(*viewer, file, page);
      return true;
    case HELP_QUIT:
      // Closed, not deleted: the quit may come from a key of the viewer itself.
      if (viewer) viewer->close();
      return true;
    default:
      return false;
  }
}
