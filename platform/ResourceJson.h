#pragma once

// Reading the program's JSON resources, for the readers of menus,
// accelerators and dialog templates.

#include <nlohmann/json.hpp>
#include <string>

// The object in the resource file at path ("dialogs/AUTO.json"); throws
// std::runtime_error when the file is missing or holds no JSON object.
nlohmann::json LoadResourceJson(const std::string& path);

// The text of an object's field in the language in use; "" for a field it
// has not. (The field's name is no text: xgettext must not see it in a call
// of Translated.)
std::string TranslatedField(const nlohmann::json& object, const char* field);
