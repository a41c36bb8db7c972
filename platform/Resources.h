#pragma once

// The program's resources: the files of resources/, built into the program
// and read here by name, the same for every front end. Each reader throws
// std::runtime_error naming a resource that is missing or unreadable, a
// fault of the program's build.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TMenu;
struct TAccelerator;
struct TBitmapImage;
struct TResourceFile;

// The bytes of the file at path under resources/ ("help/stoikon.html"), or
// nothing when the program has no such file.
std::optional<std::string_view> FindResourceFile(std::string_view path);
// The built-in file at path, whose path and bytes live as long as the
// program; nullptr for none.
const TResourceFile* FindResource(std::string_view path);

// "menus/<name>.json", its texts (items, hints, popups' titles) translated.
std::unique_ptr<TMenu> LoadMenuResource(const std::string& name);
std::vector<TAccelerator> LoadAcceleratorResource(const std::string& name);

// "bitmaps/<name>.png", decoded. The mode windows and every dialog load the
// same few pictures: one decoding serves every load of a name while any of
// them is in use.
std::shared_ptr<const TBitmapImage> LoadBitmapResource(const std::string& name);
