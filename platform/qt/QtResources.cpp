// The readers of the program's resources, from Qt's resource system.

#include <QJsonArray>
#include <map>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/ResourceJson.h"

namespace {

// Builds the menu depth first: a popup's own items are read by a recursive call, and the finished
// submenu is handed over to its parent.
std::unique_ptr<TMenu> MenuFromJson(const QJsonArray& items) {
  auto menu = std::make_unique<TMenu>();
  for (const QJsonValue& value : items) {
    QJsonObject item = value.toObject();
    // The order of the tests decides: an item with a "popup" key is a submenu whatever else it
    // holds, and a separator's id and text are ignored.
    if (item.contains("popup")) {
      menu->AppendPopup(item["popup"].toString().toStdString().c_str(), MenuFromJson(item["items"].toArray()));
    } else if (item["separator"].toBool()) {
      menu->AppendMenu(MF_SEPARATOR, 0, "");
    } else {
      // Keys left out read as false, 0 or empty text, so a plain item needs neither flag.
      unsigned flags = (item["grayed"].toBool() ? MF_GRAYED : 0) | (item["checked"].toBool() ? MF_CHECKED : 0);
      menu->AppendMenu(flags, static_cast<unsigned>(item["id"].toInt()), item["text"].toString().toStdString().c_str(),
                       item["hint"].toString().toStdString().c_str());
    }
  }
  return menu;
}

}  // namespace

std::unique_ptr<TMenu> LoadMenuResource(const std::string& name) {
  return MenuFromJson(LoadResourceJson("menus", name)["items"].toArray());
}

std::vector<TAccelerator> LoadAcceleratorResource(const std::string& name) {
  std::vector<TAccelerator> table;
  // The accelerators lie in the same "menus" resource as the menu of that name; without any the
  // table comes back empty.
  for (const QJsonValue& value : LoadResourceJson("menus", name)["accelerators"].toArray()) {
    QJsonObject entry = value.toObject();
    TAccelerator key;
    // Any kind but "char", a missing one too, counts as a virtual key.
    key.Kind = entry["kind"].toString() == "char" ? TAccelerator::Character : TAccelerator::VirtualKey;
    key.Key = entry["key"].toInt();
    key.Alt = entry["alt"].toBool();
    key.Control = entry["control"].toBool();
    key.Shift = entry["shift"].toBool();
    key.Command = static_cast<unsigned>(entry["command"].toInt());
    table.push_back(key);
  }
  return table;
}

// Pictures are PNG files, named as the program names them. Both mode
// windows and every dialog load the same few: one decoding serves every
// bitmap of a name that is in use.
TBitmapResource LoadBitmapResource(const std::string& name) {
  // Weak pointers, so the map itself keeps no picture alive; a name whose picture has gone is
  // decoded again.
  static std::map<std::string, std::weak_ptr<const TBitmapImage>> inUse;
  std::shared_ptr<const TBitmapImage> picture = inUse[name].lock();
  if (!picture) {
    auto decoded = std::make_shared<TBitmapImage>();
    decoded->Image.load(QString(":/bitmaps/%1.png").arg(QString::fromStdString(name)));
    // Thrown before the map gets the picture, so a later call for the name tries the file again.
    if (decoded->Image.isNull()) throw std::runtime_error("bitmap resource not found: " + name);
    picture = decoded;
    inUse[name] = picture;
  }
  // Read before the return, as the move there leaves picture empty.
  TSize size{picture->Image.width(), picture->Image.height()};
  return TBitmapResource{std::move(picture), size};
}
