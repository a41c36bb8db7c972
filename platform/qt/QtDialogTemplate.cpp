#include "platform/qt/QtDialogTemplate.h"

#include <QJsonArray>
#include <QJsonObject>

#include "platform/qt/ResourceJson.h"

namespace {

QRect BoxOf(const QJsonObject& object) {
  return QRect(object["x"].toInt(), object["y"].toInt(), object["width"].toInt(), object["height"].toInt());
}

}  // namespace

TDialogTemplate LoadDialogTemplate(const std::string& name) {
  QJsonObject object = LoadResourceJson("dialogs", name);
  TDialogTemplate dialog;
  dialog.Caption = object["caption"].toString();
  dialog.Box = BoxOf(object);
  for (const QJsonValue& value : object["controls"].toArray()) {
    QJsonObject entry = value.toObject();
    TDialogTemplate::TControl control;
    control.Kind = entry["kind"].toString();
    control.Id = entry["id"].toInt();
    control.Box = BoxOf(entry);
    control.Text = entry["text"].toString();
    if (entry.contains("spoken")) control.Spoken = entry["spoken"].toString();
    control.TabStop = entry["tabstop"].toBool();
    control.Border = entry["border"].toBool();
    dialog.Controls.push_back(control);
  }
  return dialog;
}
