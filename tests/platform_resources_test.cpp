#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/BitmapImage.h"
#include "platform/BitmapVariants.h"
#include "platform/DialogTemplate.h"
#include "platform/Menu.h"
#include "platform/Resources.h"

namespace {

namespace fs = std::filesystem;

const fs::path ResourceDir = STOIKON_RESOURCE_DIR;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file of resources/ is in the program, by its path there, byte for
// byte, and a path of none is found as none.
TEST(ResourceFileTest, EveryFileOfTheResourcesIsFoundByItsPath) {
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ResourceDir)) {
    if (!entry.is_regular_file()) continue;
    std::string path = entry.path().lexically_relative(ResourceDir).generic_string();
    SCOPED_TRACE(path);
    std::optional<std::string_view> bytes = FindResourceFile(path);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(*bytes == FileBytes(entry.path()));
    ++files;
  }
  EXPECT_GT(files, 0);
  for (const char* missing : {"", "dialogs", "dialogs/", "dialogs/AUTO", "dialogs/auto.json", "bitmaps/NOBIT.png",
                              "/dialogs/AUTO.json", "zzz"}) {
    EXPECT_FALSE(FindResourceFile(missing).has_value()) << missing;
  }
}

TEST(ResourceFileTest, AMissingResourceIsReportedByName) {
  auto expectNamed = [](auto load, const std::string& name) {
    try {
      load();
      ADD_FAILURE() << name << " loaded";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
  };
  expectNamed([] { LoadMenuResource("MENU_2"); }, "MENU_2");
  expectNamed([] { LoadAcceleratorResource("ACCELERATORS_2"); }, "ACCELERATORS_2");
  expectNamed([] { LoadDialogTemplate("OUTPUT"); }, "OUTPUT");
  expectNamed([] { LoadBitmapResource("NOBIT"); }, "NOBIT");
}

struct TMenuItemCase {
  const char* Popup;
  const char* Text;
  unsigned Id;  // 0 for a separator
  const char* Hint;
};

// Items of the bar's popups, in their places: a command with its hint, one
// without, and the separators.
TEST(MenuResourceTest, ReadsThePopupsOfTheBarWithTheirItems) {
  std::unique_ptr<TMenu> bar = LoadMenuResource("MENU_1");
  std::vector<std::string> popups;
  for (const TMenu::TItem& item : bar->Items()) {
    ASSERT_NE(item.Popup, nullptr) << item.Text;
    EXPECT_EQ(item.Id, 0u);
    popups.push_back(item.Text);
  }
  EXPECT_EQ(popups, (std::vector<std::string>{"&Calculation", "&Mode", "&View", "&Help"}));

  const TMenuItemCase items[] = {
      {"&Calculation", "&New...F2", 101, ""},
      {"&Calculation", "New &Mass", 202, "Give a mass in grams to start a new chart."},
      {"&Calculation", "", 0, ""},
      {"&Calculation", "E&xit...Alt-X", 24340, ""},
      {"&Mode", "Ma&nual", 103, ""},
      {"&View", "", 0, ""},
      {"&Help", "&Using Help", 902, ""},
  };
  for (const TMenuItemCase& c : items) {
    SCOPED_TRACE(std::string(c.Popup) + " " + c.Text);
    const TMenu* popup = nullptr;
    for (const TMenu::TItem& item : bar->Items()) {
      if (item.Text == c.Popup) popup = item.Popup.get();
    }
    ASSERT_NE(popup, nullptr);
    bool found = false;
    for (const TMenu::TItem& item : popup->Items()) {
      if (item.Text != c.Text || item.Id != c.Id) continue;
      found = true;
      EXPECT_EQ(item.Separator, c.Id == 0);
      EXPECT_EQ(item.Hint, c.Hint);
      EXPECT_FALSE(item.Grayed);
      EXPECT_FALSE(item.Checked);
      EXPECT_EQ(item.Popup, nullptr);
    }
    EXPECT_TRUE(found);
  }
}

TEST(AcceleratorResourceTest, ReadsKeysOfBothKindsWithTheirModifiers) {
  std::vector<TAccelerator> table = LoadAcceleratorResource("ACCELERATORS_1");
  auto find = [&](TAccelerator::TKind kind, int key, bool control) -> const TAccelerator* {
    for (const TAccelerator& accelerator : table) {
      if (accelerator.Kind == kind && accelerator.Key == key && accelerator.Control == control) return &accelerator;
    }
    return nullptr;
  };
  const TAccelerator* f2 = find(TAccelerator::VirtualKey, VK_F2, false);
  ASSERT_NE(f2, nullptr);
  EXPECT_EQ(f2->Command, 101u);
  EXPECT_FALSE(f2->Alt || f2->Shift);
  const TAccelerator* exit = find(TAccelerator::Character, 'x', false);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->Command, 24340u);
  EXPECT_TRUE(exit->Alt);
  const TAccelerator* copy = find(TAccelerator::Character, 'c', true);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Command, 110u);
  EXPECT_FALSE(copy->Alt || copy->Shift);
}

struct TTemplateCase {
  const char* Name;
  const char* Caption;
  TRect Box;
  size_t Controls;
};

class DialogTemplateTest : public testing::TestWithParam<TTemplateCase> {};

TEST_P(DialogTemplateTest, ReadsCaptionPlaceAndControls) {
  const TTemplateCase& c = GetParam();
  TDialogTemplate dialog = LoadDialogTemplate(c.Name);
  EXPECT_EQ(dialog.Caption, c.Caption);
  EXPECT_EQ(dialog.Box, c.Box);
  ASSERT_EQ(dialog.Controls.size(), c.Controls);
  // Each dialog ends with its OK and Cancel buttons.
  const TDialogTemplate::TControl& ok = dialog.Controls[c.Controls - 2];
  const TDialogTemplate::TControl& cancel = dialog.Controls[c.Controls - 1];
  EXPECT_EQ(ok.Kind, "defpushbutton");
  EXPECT_EQ(ok.Id, 1);
  EXPECT_EQ(ok.Text, "OK");
  EXPECT_TRUE(ok.TabStop);
  EXPECT_EQ(cancel.Kind, "pushbutton");
  EXPECT_EQ(cancel.Id, 2);
  EXPECT_EQ(cancel.Text, "Cancel");
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogTemplateTest,
                         testing::Values(TTemplateCase{"AUTO", "Substance Choice", {109, 26, 209, 172}, 27},
                                         TTemplateCase{"MANUAL", "Select a Substance", {112, 36, 215, 190}, 26},
                                         TTemplateCase{"CONVERT", "What units do you want to convert to?",
                                                       {93, 24, 235, 120}, 7},
                                         TTemplateCase{"INPUT", "Enter Value", {84, 44, 240, 147}, 8}),
                         [](const testing::TestParamInfo<TTemplateCase>& info) { return info.param.Name; });

// The value dialog's controls: what a reader speaks for its statics (in
// words, nothing, or the text itself when the template says nothing), the
// edit's frame and tab stop, and the places in dialog units.
TEST(DialogTemplateTest, ReadsTheValueDialogsControls) {
  TDialogTemplate dialog = LoadDialogTemplate("INPUT");
  auto control = [&](int id) -> const TDialogTemplate::TControl& {
    for (const TDialogTemplate::TControl& c : dialog.Controls) {
      if (c.Id == id) return c;
    }
    throw std::out_of_range("no control " + std::to_string(id));
  };
  EXPECT_EQ(control(103).Text, "For example 1.25 x 10    is 1.25e-5.");
  EXPECT_EQ(control(103).Spoken, std::optional<std::string>("For example 1.25 times 10 to the minus 5 is 1.25e-5."));
  EXPECT_EQ(control(104).Spoken, std::optional<std::string>(""));
  EXPECT_EQ(control(102).Spoken, std::nullopt);
  EXPECT_EQ(control(104).Box, (TRect{82, 20, 90, 27}));

  const TDialogTemplate::TControl& edit = control(510);
  EXPECT_EQ(edit.Kind, "edit");
  EXPECT_TRUE(edit.Border);
  EXPECT_TRUE(edit.TabStop);
  EXPECT_EQ(edit.Box, (TRect{54, 64, 98, 76}));
  EXPECT_FALSE(control(102).TabStop);
  EXPECT_FALSE(control(102).Border);
}

struct TPicturePixel {
  const char* Picture;
  int X, Y;
  unsigned char Red, Green, Blue, Alpha;
  const char* What;
};

// The pictures that cannot be checked against a larger drawing keep the
// colours the program relies on: the dialog glyphs' face is the gray that
// their buttons replace, and the window icon is clear around the flask.
TEST(BitmapResourceTest, PicturesDrawnOnceKeepTheColoursTheProgramReliesOn) {
  const TPicturePixel pixels[] = {
      {"20", 0, 0, 192, 192, 192, 255, "face"},
      {"20", 10, 10, 0, 128, 0, 255, "tick"},
      {"24", 0, 0, 192, 192, 192, 255, "face"},
      {"24", 10, 10, 255, 0, 0, 255, "cross"},
      {"ICON_1", 0, 0, 0, 0, 0, 0, "clear corner"},
      {"ICON_1", 16, 31, 0, 0, 0, 255, "flask base"},
      {"Bitmap_1", 0, 0, 0, 0, 128, 255, "frame"},
      {"Bitmap_1", 3, 3, 255, 255, 255, 255, "paper"},
  };
  for (const TPicturePixel& p : pixels) {
    SCOPED_TRACE(std::string(p.Picture) + " " + p.What);
    std::shared_ptr<const TBitmapImage> image = LoadBitmapResource(p.Picture);
    ASSERT_LT(p.X, image->Width);
    ASSERT_LT(p.Y, image->Height);
    ASSERT_EQ(image->Rgba.size(), static_cast<size_t>(image->Width) * image->Height * 4);
    const unsigned char* pixel = &image->Rgba[(static_cast<size_t>(p.Y) * image->Width + p.X) * 4];
    std::vector<int> rgba(pixel, pixel + 4);
    EXPECT_EQ(rgba, (std::vector<int>{p.Red, p.Green, p.Blue, p.Alpha}));
  }
}

TEST(BitmapResourceTest, OneDecodingServesEveryLoadOfANameInUse) {
  std::shared_ptr<const TBitmapImage> first = LoadBitmapResource("HBIT");
  EXPECT_EQ(LoadBitmapResource("HBIT"), first);
  EXPECT_NE(LoadBitmapResource("HEBIT"), first);
}

TEST(BitmapResourceTest, BytesThatAreNoPngAreRefused) {
  std::string png = FileBytes(ResourceDir / "bitmaps/HBIT.png");
  for (std::string bytes : {std::string(), std::string("not a picture"), png.substr(0, png.size() / 2)}) {
    EXPECT_THROW(DecodePng(bytes), std::runtime_error) << bytes.size() << " bytes";
  }
}

struct TScaleCase {
  double DeviceScale;
  int DrawnScale;
};

TEST(BitmapVariantNameTest, TakesTheSmallestDrawnScaleNotBelowTheDevicesUpToFour) {
  const TScaleCase cases[] = {{0.5, 1}, {1, 1}, {1.0000001, 1}, {1.1, 2}, {2, 2},  {2.0000001, 2},
                              {2.01, 3}, {3, 3}, {3.5, 4},       {4, 4},   {5, 4}, {1e300, 4}};
  for (const TScaleCase& c : cases) EXPECT_EQ(DrawnScaleFor(c.DeviceScale), c.DrawnScale) << c.DeviceScale;
}

// Every tile and glyph has each variant, drawn at its scale times the size
// of the bitmap itself.
TEST(BitmapVariantNameTest, NamesAPictureOfEachScaleAndPalette) {
  EXPECT_EQ(BitmapVariantName("HBIT", 1, false), "HBIT");
  EXPECT_EQ(BitmapVariantName("HBIT", 3, false), "HBIT@3x");
  EXPECT_EQ(BitmapVariantName("801", 1, true), "801-hc");
  EXPECT_EQ(BitmapVariantName("801", 4, true), "801-hc@4x");
  for (const char* name : {"HBIT", "HEBIT", "CBIT", "OBIT", "NABIT", "CLBIT", "SBIT", "CABIT", "NBIT", "801", "802",
                           "803", "804", "805", "20", "24"}) {
    std::shared_ptr<const TBitmapImage> single = LoadBitmapResource(name);
    for (bool highContrast : {false, true}) {
      for (int scale = 1; scale <= LargestDrawnScale; ++scale) {
        std::string variant = BitmapVariantName(name, scale, highContrast);
        SCOPED_TRACE(variant);
        std::shared_ptr<const TBitmapImage> drawn = LoadBitmapResource(variant);
        EXPECT_EQ(drawn->Width, single->Width * scale);
        EXPECT_EQ(drawn->Height, single->Height * scale);
      }
    }
  }
}

}  // namespace
