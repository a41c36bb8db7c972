#include "Resources.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "Application.h"
#include "BitmapImage.h"
#include "Menu.h"
#include "ResourceFiles.h"
#include "ResourceJson.h"
#include "Translation.h"

namespace {

std::string_view ResourceFile(const std::string& path) {
  std::optional<std::string_view> bytes = FindResourceFile(path);
  if (!bytes) throw std::runtime_error("resource not found: " + path);
  return *bytes;
}


std::unique_ptr<TMenu> MenuFromJson(const nlohmann::json& items) {
  auto menu = std::make_unique<TMenu>();
  for (const nlohmann::json& item : items) {
    if (item.contains("popup")) {
      std::unique_ptr<TMenu> popup = MenuFromJson(item.value("items", nlohmann::json::array()));
      menu->AppendPopup(TranslatedField(item, "popup").c_str(), std::move(popup));
    } else if (item.value("separator", false)) {
      menu->AppendMenu(MF_SEPARATOR, 0, "");
    } else {
      unsigned flags = (item.value("grayed", false) ? MF_GRAYED : 0) | (item.value("checked", false) ? MF_CHECKED : 0);
      menu->AppendMenu(flags, item.value("id", 0u), TranslatedField(item, "text").c_str(),
                       TranslatedField(item, "hint").c_str());
    }
  }
  return menu;
}

}  // namespace

std::string TranslatedField(const nlohmann::json& item, const char* field) {
  return Translated(item.value(field, std::string()).c_str());
}

const TResourceFile* FindResource(std::string_view path) {
  const TResourceFile* end = ResourceFiles + ResourceFileCount;
  const TResourceFile* found = std::lower_bound(
      ResourceFiles, end, path, [](const TResourceFile& file, std::string_view key) { return file.Path < key; });
  return found != end && found->Path == path ? found : nullptr;
}

std::optional<std::string_view> FindResourceFile(std::string_view path) {
  const TResourceFile* found = FindResource(path);
  if (!found) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(found->Bytes), found->Size);
}

nlohmann::json LoadResourceJson(const std::string& path) {
  nlohmann::json document = nlohmann::json::parse(ResourceFile(path), nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) throw std::runtime_error("resource is not readable: " + path);
  return document;
}

std::unique_ptr<TMenu> LoadMenuResource(const std::string& name) {
  return MenuFromJson(LoadResourceJson("menus/" + name + ".json").value("items", nlohmann::json::array()));
}

std::vector<TAccelerator> LoadAcceleratorResource(const std::string& name) {
  std::vector<TAccelerator> table;
  for (const nlohmann::json& entry :
       LoadResourceJson("menus/" + name + ".json").value("accelerators", nlohmann::json::array())) {
    TAccelerator key;
    key.Kind = entry.value("kind", std::string()) == "char" ? TAccelerator::Character : TAccelerator::VirtualKey;
    key.Key = entry.value("key", 0);
    key.Alt = entry.value("alt", false);
    key.Control = entry.value("control", false);
    key.Shift = entry.value("shift", false);
    key.Command = entry.value("command", 0u);
    table.push_back(key);
  }
  return table;
}

std::shared_ptr<const TBitmapImage> LoadBitmapResource(const std::string& name) {
  static std::map<std::string, std::weak_ptr<const TBitmapImage>> inUse;
  std::shared_ptr<const TBitmapImage> picture = inUse[name].lock();
  if (!picture) {
    std::string path = "bitmaps/" + name + ".png";
    std::optional<std::string_view> bytes = FindResourceFile(path);
    if (!bytes) throw std::runtime_error("bitmap resource not found: " + name);
    picture = std::make_shared<const TBitmapImage>(DecodePng(*bytes));
    inUse[name] = picture;
  }
  return picture;
}
