/*
 * Shows a TFrameWindow as a Qt main window: menu bar, tool bars on top, and a central area that
 * the current client window fills. The Sync methods read the frame's present state and apply it to
 * the widgets, so they can be called again after each change. Closing runs the other way: Qt's
 * close event goes to the frame, and Close then hides the widget. Main and Clients are QPointers
 * because Qt may destroy the widgets before the peer.
 */
#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>
#include <algorithm>
#include <memory>
#include <vector>

#include "Application.h"
#include "BitmapImage.h"
#include "ControlBar.h"
#include "Frame.h"
#include "QtAccelerators.h"
#include "QtMenuBar.h"
#include "QtWidgetPeer.h"

namespace {

// The frame's client area: the client fills it; the other windows that have
// been clients stay in it, hidden.
class TClientArea : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void resizeEvent(QResizeEvent*) override {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->setGeometry(rect());
  }
};

// Closing by the close box asks the frame, whose CanClose decides.
class TFrameWidget : public QMainWindow {
 public:
  explicit TFrameWidget(TFrameWindow& frame) : Frame(frame) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // An accepted close event would make Qt hide the window at once, before the frame has agreed.
    event->ignore();
    Frame.CloseWindow(0);
  }

 private:
  TFrameWindow& Frame;
};

class TQtFramePeer : public TQtWidgetPeer {
 public:
  TQtFramePeer(TFrameWindow& frame, TFrameWidget* widget)
      : TQtWidgetPeer(widget), Frame(frame), Main(widget), Clients(new TClientArea(widget)),
        MenuBar(std::make_unique<TQtMenuBar>(*widget->menuBar(), frame)) {
    widget->setCentralWidget(Clients);
    widget->setContextMenuPolicy(Qt::PreventContextMenu);
    widget->setWindowTitle(QString::fromUtf8(frame.GetTitle().c_str()));
    // Without a positive width and height the position is dropped too: 640 by 0 leaves the
    // placement to Qt.
    if (frame.Attr.W > 0 && frame.Attr.H > 0) {
      widget->move(frame.Attr.X, frame.Attr.Y);
      widget->resize(frame.Attr.W, frame.Attr.H);
    }
    new TQtAcceleratorFilter(frame, *widget);
    // The model pushes to the screen only what changed, so this does not
    // keep the program awake.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, widget,
                     [&frame] {
                       // The widget is the connection's context object, so these calls end with it
                       // and the captured frame is not used after its peer is gone.
                       if (!frame.IsClosed()) frame.IdleAction();
                     });
    SyncMenu();
    SyncIcon();
  }

  // The menu object was built on the QMenuBar inside the widget, so it goes before the base
  // destructor deletes that widget.
  ~TQtFramePeer() override { MenuBar.reset(); }

  QWidget* ChildParent() override { return Clients; }

  TRect ClientRect() const override {
    if (!Clients) return TRect{};
    return TRect{0, 0, Clients->width(), Clients->height()};
  }

  void Show(int cmdShow) override {
    if (!Main) return;
    // The constructor cannot do this: TWindow::Create makes a window's peer before it creates the
    // children, so their widgets appear only later.
    SyncDecorations();
    SyncClient();
    if (cmdShow == SW_HIDE) {
      Main->hide();
      return;
    }
    // A normal show keeps a maximized frame maximized: its own placement
    // covers the screen either way.
    if (cmdShow == SW_SHOWMAXIMIZED) Main->showMaximized();
    else Main->show();
    // Shown is active, so that the keyboard reaches the menu at once.
    Main->activateWindow();
  }

  void SyncMenu() override { MenuBar->Sync(); }

  void SyncClient() override {
    if (!Clients) return;
    // With no client window, or one without a peer, this is nullptr and the loop hides every
    // child.
    QWidget* client = PeerWidget(Frame.GetClientWindow());
    for (QWidget* child : Clients->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child != client) child->hide();
    }
    if (client && client->parentWidget() == Clients) {
      client->setGeometry(Clients->rect());
      client->show();
    }
  }

  void SyncIcon() override {
    if (Main && !Frame.GetIconName().empty())
      Main->setWindowIcon(QPixmap::fromImage(TBitmap(Frame.GetIconName().c_str()).Image().Image));
  }

  void SyncDecorations() override {
    auto* decorated = dynamic_cast<TDecoratedFrame*>(&Frame);
    if (!Main || !decorated) return;
    for (TControlBar* bar : decorated->GetDecorations()) {
      auto* toolBar = qobject_cast<QToolBar*>(PeerWidget(bar));
      // Show runs this repeatedly, and adding a placed bar again would move it. A destroyed bar's
      // entry turns null, so a new bar at the same address is not mistaken for it.
      if (!toolBar || std::find(Placed.begin(), Placed.end(), toolBar) != Placed.end()) continue;
      Main->addToolBar(Qt::TopToolBarArea, toolBar);
      Placed.emplace_back(toolBar);
    }
  }

  void Close(int retVal) override {
    if (Main) Main->hide();
    TApplication* application = GetApplicationObject();
    // Closing a frame other than the main window only hides it; the message loop goes on.
    if (application && application->GetMainWindow() == &Frame) application->QuitMessageLoop(retVal);
  }

 private:
  TFrameWindow& Frame;
  QPointer<TFrameWidget> Main;
  QPointer<TClientArea> Clients;
  std::unique_ptr<TQtMenuBar> MenuBar;
  std::vector<QPointer<QToolBar>> Placed;
};

}  // namespace

std::unique_ptr<TWindowPeer> MakeFramePeer(TFrameWindow& frame) {
  return std::make_unique<TQtFramePeer>(frame, new TFrameWidget(frame));
}
