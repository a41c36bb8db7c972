#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>

#include "tests/support/PeerWidgets.h"
#include "platform/qt/QtWindowPeer.h"
#include "platform/Services.h"
#include "platform/Window.h"
#include "platform/qt/QtServices.h"

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// Paints a black square at (10, 10) and counts its paints; records clicks.
class TSquareWindow : public TWindow {
 public:
  TSquareWindow() : TWindow(nullptr) {
    Attr.W = 120;
    Attr.H = 90;
  }

  void Paint(TDC& dc, bool erase, TRect&) override {
    ++Paints;
    LastErase = erase;
    dc.Rectangle(10, 10, 30, 30);
    dc.MoveTo(10, 20);
    dc.LineTo(30, 20);
  }

  void EvLButtonUp(unsigned modKeys, const TPoint& point) override {
    ++Clicks;
    LastKeys = modKeys;
    LastPoint = point;
  }

  int Paints = 0;
  bool LastErase = false;
  int Clicks = 0;
  unsigned LastKeys = 0;
  TPoint LastPoint;
};

class WindowPeerTest : public testing::Test {
 protected:
  WindowPeerTest() : Real(std::make_unique<TQtServices>()), Previous(InstallServices(Real.get())) {
    Window.Create();
    Window.ShowWindow(SW_SHOW);
    Widget = static_cast<TQtWindowWidget*>(PeerWidget(&Window));
  }
  ~WindowPeerTest() override { InstallServices(Previous); }

  QRgb Shown(int x, int y) const { return Widget->ShownImage().pixel(x, y); }
  bool ShownOnScreen(int x, int y, QRgb colour) const { return Widget->grab().toImage().pixel(x, y) == colour; }

  std::unique_ptr<TServices> Real;
  TServices* Previous;
  TSquareWindow Window;
  TQtWindowWidget* Widget = nullptr;
};

TEST_F(WindowPeerTest, FirstShowPaintsTheWholeWindow) {
  ASSERT_NE(Widget, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window.Paints > 0; }));
  EXPECT_TRUE(Window.LastErase);
  EXPECT_EQ(Shown(15, 15), White);
  EXPECT_EQ(Shown(10, 10), Black);
  EXPECT_EQ(Window.GetClientRect().Width(), 120);
}

TEST_F(WindowPeerTest, InvalidatePaintsOntoThePicture) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window.Paints > 0; }));
  int before = Window.Paints;
  Window.Invalidate(false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window.Paints > before; }));

  EXPECT_FALSE(Window.LastErase);
  EXPECT_FALSE(Window.IsInvalid());
  EXPECT_EQ(Shown(10, 20), Black);
  EXPECT_TRUE(ShownOnScreen(10, 20, Black));
}

TEST_F(WindowPeerTest, SurfaceDrawingStaysThroughAnExposeAndGoesWithTheNextPaint) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window.Paints > 0; }));
  {
    TWindowDC dc(Window);
    dc.SelectObject(TPen(TColor::Black, 3));
    dc.MoveTo(50, 60);
    dc.LineTo(100, 60);
  }
  int paints = Window.Paints;
  Widget->repaint();  // uncovered: nothing asked for a paint
  EXPECT_EQ(Window.Paints, paints);
  EXPECT_EQ(Shown(70, 60), Black);
  EXPECT_TRUE(ShownOnScreen(70, 60, Black));

  Window.Invalidate(true);
  Widget->repaint();
  EXPECT_EQ(Window.Paints, paints + 1);
  EXPECT_EQ(Shown(70, 60), White);
  EXPECT_TRUE(ShownOnScreen(70, 60, White));
}

TEST_F(WindowPeerTest, InvalidateWithoutEraseDrawsOverWhatIsThere) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window.Paints > 0; }));
  TWindowDC(Window).Rectangle(60, 40, 80, 60);
  Window.Invalidate(false);
  Widget->repaint();
  EXPECT_EQ(Shown(60, 40), Black);
}

// The picture is all there is to show: a larger window shows it again, and
// the window is not asked to paint.
TEST_F(WindowPeerTest, GrowingShowsThePictureAgainWithoutAPaint) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window.Paints > 0; }));
  TWindowDC(Window).Rectangle(60, 40, 80, 60);
  int paints = Window.Paints;
  Widget->resize(200, 150);
  Widget->repaint();

  EXPECT_EQ(Window.Paints, paints);
  EXPECT_EQ(Shown(60, 40), Black);  // kept
  EXPECT_EQ(Shown(150, 120), White);
  EXPECT_EQ(Window.GetClientRect().Width(), 200);
}

TEST_F(WindowPeerTest, LeftButtonReleaseReachesTheWindowInClientCoordinates) {
  QTest::mouseClick(Widget, Qt::RightButton, {}, QPoint(5, 6));
  EXPECT_EQ(Window.Clicks, 0);
  QTest::mouseClick(Widget, Qt::LeftButton, {}, QPoint(33, 44));
  ASSERT_EQ(Window.Clicks, 1);
  EXPECT_EQ(Window.LastPoint.x, 33);
  EXPECT_EQ(Window.LastPoint.y, 44);
  EXPECT_EQ(Window.LastKeys, 0u);
}

// A window not on screen keeps its picture all the same, measured as the
// screen would draw it, to show once it has a peer.
TEST(WindowSurfaceTest, WindowWithoutPeerKeepsWhatItDraws) {
  std::unique_ptr<TServices> real = std::make_unique<TQtServices>();
  TServices* previous = InstallServices(real.get());
  TSquareWindow window;
  {
    TWindowDC dc(window);
    dc.SelectObject(TFont("HELVE", 20));
    dc.TextOut(0, 0, "mol");
    EXPECT_EQ(dc.GetTextExtent("mol").cy, 20);
  }
  ASSERT_EQ(window.Picture().size(), 2u);
  EXPECT_EQ(window.Picture()[1].Text, "mol");
  EXPECT_EQ(window.Picture()[1].Y2, 20);
  EXPECT_GT(window.Picture()[1].X2, 20);
  InstallServices(previous);
}

}  // namespace
