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

#include "platform/ControlBar.h"
#include "platform/Frame.h"
#include "platform/qt/QtAccelerators.h"
#include "platform/qt/QtBitmapImage.h"
#include "platform/qt/QtMenuBar.h"
#include "platform/qt/QtWidgetPeer.h"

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
    event->ignore();
    Frame.CloseWindow(0);
  }

 private:
  TFrameWindow& Frame;
};

class TQtFramePeer : public TQtWidgetPeer<TFramePeer> {
 public:
  TQtFramePeer(TFrameWindow& frame, TFrameWidget* widget, TClientArea* clients, TQtPeerWidgets& widgets,
               TQtFonts& fonts)
      : TQtWidgetPeer(frame, widget, widgets, fonts, clients), Frame(frame), Main(widget), Clients(clients),
        MenuBar(std::make_unique<TQtMenuBar>(*widget->menuBar(), frame)) {
    widget->setCentralWidget(Clients);
    widget->setContextMenuPolicy(Qt::PreventContextMenu);
    widget->setWindowTitle(QString::fromUtf8(frame.GetTitle().c_str()));
    if (frame.Attr.W > 0 && frame.Attr.H > 0) {
      widget->move(frame.Attr.X, frame.Attr.Y);
      widget->resize(frame.Attr.W, frame.Attr.H);
    }
    new TQtAcceleratorFilter(frame, *widget);
    // The model pushes to the screen only what changed, so this does not
    // keep the program awake.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, widget,
                     [&frame] {
                       if (!frame.IsClosed()) frame.IdleAction();
                     });
    SyncMenu();
    SyncIcon();
  }

  ~TQtFramePeer() override { MenuBar.reset(); }

  TRect ClientRect() const override {
    if (!Clients) return TRect{};
    return TRect{0, 0, Clients->width(), Clients->height()};
  }

  void Show(int cmdShow) override {
    if (!Main) return;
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

  // Which windows show is the model's to say (TFrameWindow::SetClientWindow);
  // the client only gets its place.
  void SyncClient() override {
    QWidget* client = PeerWidgets().WidgetOf(Frame.GetClientWindow());
    if (Clients && client && client->parentWidget() == Clients) client->setGeometry(Clients->rect());
  }

  void SyncIcon() override {
    if (Main && !Frame.GetIconName().empty())
      Main->setWindowIcon(QPixmap::fromImage(ToQImage(TBitmap(Frame.GetIconName().c_str()).Image())));
  }

  void SyncDecorations() override {
    if (!Main) return;
    for (TControlBar* bar : Frame.GetDecorations()) {
      auto* toolBar = qobject_cast<QToolBar*>(PeerWidgets().WidgetOf(bar));
      if (!toolBar || std::find(Placed.begin(), Placed.end(), toolBar) != Placed.end()) continue;
      Main->addToolBar(Qt::TopToolBarArea, toolBar);
      Placed.emplace_back(toolBar);
    }
  }

  void Close() override {
    if (Main) Main->hide();
  }

 private:
  TFrameWindow& Frame;
  QPointer<TFrameWidget> Main;
  QPointer<TClientArea> Clients;
  std::unique_ptr<TQtMenuBar> MenuBar;
  std::vector<QPointer<QToolBar>> Placed;
};

}  // namespace

std::unique_ptr<TFramePeer> MakeQtFramePeer(TFrameWindow& frame, TQtPeerWidgets& widgets, TQtFonts& fonts) {
  auto* widget = new TFrameWidget(frame);
  return std::make_unique<TQtFramePeer>(frame, widget, new TClientArea(widget), widgets, fonts);
}
