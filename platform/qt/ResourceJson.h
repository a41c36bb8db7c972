#pragma once

// Private to the Qt side: reading the program's JSON resources.

#include <QJsonObject>
#include <string>

// The object in ":/<folder>/<name>.json"; throws std::runtime_error when the
// resource is missing or is not a JSON object.
QJsonObject LoadResourceJson(const char* folder, const std::string& name);
