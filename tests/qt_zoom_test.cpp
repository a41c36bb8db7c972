#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <string>
#include <vector>

#include "app/PictureView.h"
#include "platform/Dialog.h"
#include "platform/qt/QtPictureOutput.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtWindowPeer.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "tests/support/PeerWidgets.h"

namespace {

// The real Qt services with the modals answered at once: a dialog with OK
// as it opens (the first substance, SO2), a message box recorded.
class TAnsweringQtServices : public TQtServices {
 public:
  TAnsweringQtServices() : Previous(InstallServices(this)) {}
  ~TAnsweringQtServices() override { InstallServices(Previous); }

  int ExecuteDialog(TDialog& dialog) override {
    dialog.SetupWindow();
    dialog.EvCommand(IDOK);
    return dialog.GetResult();
  }
  int MessageBox(TWindow*, const char*, const char* caption, unsigned) override {
    Captions.emplace_back(caption);
    return IDOK;
  }
  void MessageBeep(unsigned) override {}

  std::vector<std::string> Captions;

 private:
  TServices* Previous;
};

// The Manual-mode window on a real peer, large enough for the picture at
// 400 %, worked with the mouse at a zoom.
class QtZoomTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Window.Attr.W = TPictureView::Page.cx * 4;
    Window.Attr.H = TPictureView::Page.cy * 4;
    Window.Create();
    Window.ShowWindow(SW_SHOW);
    Widget = static_cast<TQtWindowWidget*>(PeerWidget(&Window));
    ASSERT_NE(Widget, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget));
    ASSERT_TRUE(Window.NewSubstance());  // SO2
    ZoomTo(GetParam());
  }

  void ZoomTo(int percent) { Window.SetView(TViewSettings{.ZoomPercent = percent}, TPictureView::Page); }
  double Scale() const { return Window.ViewScale(); }

  // A click where the screen shows the logical point.
  void ClickAt(const TPoint& logical) {
    QTest::mouseClick(Widget, Qt::LeftButton, {}, QPoint(qRound(logical.x * Scale()), qRound(logical.y * Scale())));
  }
  static TPoint CentreOf(const TRect& box) { return TPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

  // Builds SO2's mass (S once, O twice): the question follows.
  void BuildTheFormulaMass() {
    ClickAt(CentreOf(TileRect(0)));
    ClickAt(CentreOf(TileRect(1)));
    ClickAt(CentreOf(TileRect(1)));
    Window.PaintInvalid();
  }

  // Whether the shown image has ink in the logical box.
  bool InkShownIn(const TRect& box) {
    const QImage image = Widget->ShownImage();
    qreal ratio = image.devicePixelRatio() * Scale();
    for (int y = qFloor(box.top * ratio); y < qCeil(box.bottom * ratio); ++y) {
      for (int x = qFloor(box.left * ratio); x < qCeil(box.right * ratio); ++x) {
        if (qGray(image.pixel(x, y)) < 128) return true;
      }
    }
    return false;
  }

  TAnsweringQtServices Services;
  TPracticeWindow Window{nullptr};
  TQtWindowWidget* Widget = nullptr;
};

TEST_P(QtZoomTest, ClicksPickTheTileAndTheFactorUnderThePointer) {
  // Where the tile lies at 100 % is somewhere else at this zoom.
  QTest::mouseClick(Widget, Qt::LeftButton, {}, QPoint(CentreOf(TileRect(0)).x, CentreOf(TileRect(0)).y));
  EXPECT_EQ(Window.TileClicks[0], 0);

  BuildTheFormulaMass();
  EXPECT_EQ(Window.TileClicks[0], 1);
  EXPECT_EQ(Window.TileClicks[1], 2);
  ASSERT_TRUE(Window.QuestionActive);

  int wanted = 0;
  while (FactorBoxes[wanted].Factor != Window.Route[0]) ++wanted;
  ClickAt(TPoint{FactorBoxes[wanted].Box.right - 3, FactorBoxes[wanted].Box.bottom - 3});
  EXPECT_EQ(Window.Step, 1);
  EXPECT_TRUE(std::find(Services.Captions.begin(), Services.Captions.end(), "Warning!!!") == Services.Captions.end());
}

// A factor pick is drawn outside Paint, onto the picture: it stays through a
// change of zoom and an uncover, and goes at the next erasing repaint.
TEST_P(QtZoomTest, PickStaysThroughAZoomChangeAndAnUncoverAndGoesAtAnErase) {
  BuildTheFormulaMass();
  ASSERT_TRUE(Window.QuestionActive);
  int given = Window.SetupX;
  int wanted = 0;
  while (FactorBoxes[wanted].Factor != Window.Route[0]) ++wanted;
  ClickAt(CentreOf(FactorBoxes[wanted].Box));
  ASSERT_EQ(Window.Step, 1);
  // The sign and the factor after the given fraction, on the setup row.
  const TRect pick{given + 1, 318, Window.SetupX, 362};
  ASSERT_TRUE(InkShownIn(pick));

  ZoomTo(GetParam() == 400 ? 150 : 400);
  Widget->repaint();
  EXPECT_TRUE(InkShownIn(pick));
  Widget->resize(Widget->width() / 2, Widget->height() / 2);
  Widget->resize(Widget->width() * 2, Widget->height() * 2);
  Widget->repaint();
  EXPECT_TRUE(InkShownIn(pick));

  Window.Invalidate(true);
  Widget->repaint();
  EXPECT_FALSE(InkShownIn(pick));
}

INSTANTIATE_TEST_SUITE_P(Zooms, QtZoomTest, testing::Values(150, 400));

// The client's picture leaves the screen: onto the clipboard at twice its
// logical size, as SVG too, and onto a PDF file that keeps its text.
class PictureOutputTest : public QtZoomTest {};

TEST_P(PictureOutputTest, CopyPutsTheChartOnTheClipboardAtTwiceItsSize) {
  Window.PaintInvalid();
  Services.CopyPicture(Window);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  QImage copied = qvariant_cast<QImage>(data->imageData());
  TRect client = Window.GetClientRect();
  EXPECT_EQ(copied.size(), QSize(client.Width() * 2, client.Height() * 2));
  EXPECT_EQ(copied, PictureImage(Window, 2.0, Services.Fonts()).convertToFormat(copied.format()));
  // "Substance: SO2" at the top: ink in its band and none above it.
  auto inkIn = [&](int top, int bottom) {
    for (int y = top * 2; y < bottom * 2; ++y)
      for (int x = 0; x < copied.width(); ++x)
        if (qGray(copied.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_FALSE(inkIn(0, 3));
  EXPECT_TRUE(inkIn(10, 40));
  EXPECT_TRUE(data->formats().contains(QStringLiteral("image/svg+xml")));
  EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("Substance: "));
}

TEST_P(PictureOutputTest, PrintToAPdfFileKeepsTheChartsText) {
  BuildTheFormulaMass();
  QTemporaryDir folder;
  QString file = folder.filePath(QStringLiteral("chart.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    PrintPictureOn(Window, printer, Services.Fonts());
  }
  ASSERT_TRUE(QFile::exists(file));
  QString pdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  ASSERT_FALSE(pdfToText.isEmpty()) << "poppler-utils is among the build's packages";
  QProcess extract;
  extract.start(pdfToText, {file, QStringLiteral("-")});
  ASSERT_TRUE(extract.waitForFinished(10000));
  QString text = QString::fromUtf8(extract.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("Substance: SO"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("How many "))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Click on the conversion factors you want to use above."))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Zooms, PictureOutputTest, testing::Values(100, 400));

}  // namespace
