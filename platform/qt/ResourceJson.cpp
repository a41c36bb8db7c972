/*
 * Reads a JSON file from the Qt resource system in one go; text that does not parse gives a null
 * document, which fails the same object test as an array.
 */
#include "platform/qt/ResourceJson.h"

#include <QFile>
#include <QJsonDocument>
#include <stdexcept>

QJsonObject LoadResourceJson(const char* folder, const std::string& name) {
  QFile file(QString(":/%1/%2.json").arg(folder, QString::fromStdString(name)));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("resource not found: " + name);
  QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  if (!document.isObject()) throw std::runtime_error("resource is not readable: " + name);
  return document.object();
}
