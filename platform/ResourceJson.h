#pragma once

// Reading the program's JSON resources, for the readers of menus,
// accelerators and dialog templates.

#include <nlohmann/json.hpp>
#include <string>

// The object in the resource file at path ("dialogs/AUTO.json"); throws
// std::runtime_error when the file is missing or holds no JSON object.
nlohmann::json LoadResourceJson(const std::string& path);
