#include "DialogTemplate.h"

#include "ResourceJson.h"
#include "Translation.h"

namespace {

TRect BoxOf(const nlohmann::json& object) {
  int x = object.value("x", 0);
  int y = object.value("y", 0);
  return TRect{x, y, x + object.value("width", 0), y + object.value("height", 0)};
}

}  // namespace

TDialogTemplate LoadDialogTemplate(const std::string& name) {
  nlohmann::json object = LoadResourceJson("dialogs/" + name + ".json");
  TDialogTemplate dialog;
  dialog.Caption = TranslatedField(object, "caption");
  dialog.Box = BoxOf(object);
  for (const nlohmann::json& entry : object.value("controls", nlohmann::json::array())) {
    TDialogTemplate::TControl control;
    control.Kind = entry.value("kind", std::string());
    control.Id = entry.value("id", 0);
    control.Box = BoxOf(entry);
    control.TemplateText = entry.value("text", std::string());
    control.Text = Translated(control.TemplateText.c_str());
    if (entry.contains("spoken")) control.Spoken = TranslatedField(entry, "spoken");
    control.TabStop = entry.value("tabstop", false);
    control.Border = entry.value("border", false);
    dialog.Controls.push_back(control);
  }
  return dialog;
}
