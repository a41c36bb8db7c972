#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>

#include "platform/BitmapImage.h"
#include "platform/Resources.h"
#include "platform/qt/QtBitmapImage.h"

namespace {

// The program decodes its pictures itself; on the Qt side they are the
// pictures Qt's own PNG reader gives for the same files, colours and alpha
// alike, paletted files and those of full colour.
TEST(QtBitmapImageTest, EveryPictureIsWhatQtReadsFromItsFile) {
  QDir bitmaps(STOIKON_RESOURCE_DIR "/bitmaps");
  QStringList files = bitmaps.entryList({"*.png"}, QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    QImage read(bitmaps.filePath(file));
    ASSERT_FALSE(read.isNull());
    QImage decoded = ToQImage(*LoadBitmapResource(file.chopped(4).toStdString()));
    EXPECT_EQ(decoded.format(), QImage::Format_ARGB32);
    EXPECT_TRUE(decoded == read.convertToFormat(QImage::Format_ARGB32));
  }
}

}  // namespace
