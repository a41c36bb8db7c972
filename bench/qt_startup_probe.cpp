// The start-up benchmark's baseline: a bare Qt main window shaped like the
// program's frame (maximized, a menu bar of three menus, a tool bar of five
// 32x32 buttons), ending as soon as it has first painted.

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include "FirstPaint.h"

namespace {

struct TMenuShape {
  const char* Title;
  const char* Items[4];
};

const TMenuShape Menus[] = {
    {"&File", {"&New", "&Open...", "&Save", "E&xit"}},
    {"&Mode", {"&Auto", "&Manual", "&Practice", "&Clear"}},
    {"&Help", {"&Contents", "&Search...", "&Using Help", "&About..."}},
};

const QStyle::StandardPixmap ToolIcons[] = {QStyle::SP_FileIcon, QStyle::SP_DirOpenIcon,
                                            QStyle::SP_DialogSaveButton, QStyle::SP_BrowserReload,
                                            QStyle::SP_DialogHelpButton};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare Qt"));
  for (const TMenuShape& shape : Menus) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(shape.Title));
    for (const char* item : shape.Items) menu->addAction(QString::fromUtf8(item));
  }
  QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
  tools->setIconSize(QSize(32, 32));
  for (QStyle::StandardPixmap icon : ToolIcons) tools->addAction(window.style()->standardIcon(icon), QString());

  ReportFirstPaint([&window] { return &window; }, [] { QApplication::quit(); });
  window.showMaximized();
  return application.exec();
}
