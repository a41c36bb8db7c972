/*
 * Turns the accelerator list of a JSON menu resource into a table, keeping its order because
 * lookup takes the first match.
 */
#include <QJsonArray>

#include "Application.h"
#include "ResourceJson.h"

std::vector<TAccelerator> LoadAccelerators(const char* resourceName) {
  std::vector<TAccelerator> table;
  for (const QJsonValue& value : LoadResourceJson("menus", resourceName)["accelerators"].toArray()) {
    QJsonObject entry = value.toObject();
    TAccelerator key;
    // Any kind other than "char", even a missing one, counts as a virtual key.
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
