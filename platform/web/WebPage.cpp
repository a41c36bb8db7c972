#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>

// The script side of each call is the method of the same name of
// Stoikon.page (web/page.js).

namespace {

// clang-format off
EM_ASYNC_JS(void, stoikon_wait_until_ready, (), { await Stoikon.page.ready(); });
EM_JS(void, stoikon_use_language, (const char* language, const char* json), {
  Stoikon.page.useLanguage(UTF8ToString(language), JSON.parse(UTF8ToString(json)));
});
EM_JS(void, stoikon_add_resource, (const char* path, const char* bytes, int size), {
  Stoikon.page.addResource(UTF8ToString(path), HEAPU8.slice(bytes, bytes + size));
});
EM_ASYNC_JS(int, stoikon_next_event, (int* args), {
  const event = await Stoikon.page.nextEvent();
  for (let i = 0; i < 4; ++i) HEAP32[(args >> 2) + i] = event.args[i] | 0;
  return event.kind;
});
EM_JS(void, stoikon_show_frame, (int shown, const char* title), {
  Stoikon.page.showFrame(!!shown, UTF8ToString(title));
});
EM_JS(void, stoikon_set_icon, (const char* path), { Stoikon.page.setIcon(UTF8ToString(path)); });
EM_JS(void, stoikon_set_menu, (const char* json), { Stoikon.page.setMenu(JSON.parse(UTF8ToString(json))); });
EM_JS(void, stoikon_set_accelerators, (const char* json), {
  Stoikon.page.setAccelerators(JSON.parse(UTF8ToString(json)));
});
EM_JS(void, stoikon_set_control_bar, (const char* json), {
  Stoikon.page.setControlBar(JSON.parse(UTF8ToString(json)));
});
EM_JS(void, stoikon_show_window, (int window, int shown), { Stoikon.page.showWindow(window, !!shown); });
EM_JS(void, stoikon_set_window_title, (int window, const char* title), {
  Stoikon.page.setWindowTitle(window, UTF8ToString(title));
});
EM_JS(void, stoikon_set_picture, (int window, const char* json), {
  Stoikon.page.setPicture(window, JSON.parse(UTF8ToString(json)));
});
EM_JS(void, stoikon_set_items, (int window, const char* json), {
  Stoikon.page.setItems(window, JSON.parse(UTF8ToString(json)));
});
EM_JS(void, stoikon_focus, (int window), { Stoikon.page.focus(window); });
EM_JS(void, stoikon_announce, (const char* text), { Stoikon.page.announce(UTF8ToString(text)); });
EM_JS(void, stoikon_set_screen, (const char* json), { Stoikon.page.setScreen(JSON.parse(UTF8ToString(json))); });
EM_JS(void, stoikon_ended, (int exitCode), { Stoikon.page.ended(exitCode); });

EM_JS(void, stoikon_open_dialog, (const char* json), { Stoikon.page.openDialog(JSON.parse(UTF8ToString(json))); });
EM_JS(void, stoikon_set_dialog_check, (int control, int check), { Stoikon.page.setDialogCheck(control, check); });
EM_JS(int, stoikon_dialog_check, (int control), { return Stoikon.page.dialogCheck(control); });
EM_JS(void, stoikon_set_dialog_text, (int control, const char* text), {
  Stoikon.page.setDialogText(control, UTF8ToString(text));
});
EM_JS(char*, stoikon_dialog_text, (int control), {
  const text = Stoikon.page.dialogText(control);
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
EM_JS(void, stoikon_limit_dialog_text, (int control, int maxLength), {
  Stoikon.page.limitDialogText(control, maxLength);
});
EM_JS(int, stoikon_dialog_text_units, (int control, const char* text), {
  return Stoikon.page.dialogTextUnits(control, UTF8ToString(text));
});
EM_JS(void, stoikon_place_dialog, (const char* json), { Stoikon.page.placeDialog(JSON.parse(UTF8ToString(json))); });
EM_JS(void, stoikon_set_dialog_glyph, (int control, const char* json), {
  Stoikon.page.setDialogGlyph(control, JSON.parse(UTF8ToString(json)));
});
EM_ASYNC_JS(int, stoikon_dialog_answer, (), { return await Stoikon.page.dialogAnswer(); });
EM_JS(void, stoikon_end_dialog, (int result), { Stoikon.page.endDialog(result); });
EM_JS(void, stoikon_remove_dialog, (), { Stoikon.page.removeDialog(); });

EM_ASYNC_JS(void, stoikon_message_box, (const char* text, const char* caption, unsigned type), {
  await Stoikon.page.messageBox(UTF8ToString(text), UTF8ToString(caption), type);
});
EM_JS(void, stoikon_beep, (), { Stoikon.page.beep(); });
EM_JS(void, stoikon_use_three_d_look, (), { Stoikon.page.useThreeDLook(); });
EM_JS(void, stoikon_show_help, (const char* page, int shown), { Stoikon.page.showHelp(UTF8ToString(page), !!shown); });

EM_JS(double, stoikon_text_width, (const char* font, const char* text), {
  return Stoikon.page.textWidth(UTF8ToString(font), UTF8ToString(text));
});
EM_JS(void, stoikon_client_size, (int* size), {
  const [width, height] = Stoikon.page.clientSize();
  HEAP32[size >> 2] = width;
  HEAP32[(size >> 2) + 1] = height;
});
EM_JS(void, stoikon_viewport_size, (int* size), {
  HEAP32[size >> 2] = window.innerWidth;
  HEAP32[(size >> 2) + 1] = window.innerHeight;
});
EM_JS(double, stoikon_device_pixel_ratio, (), { return window.devicePixelRatio || 1; });

EM_JS(int, stoikon_load_view, (int* view), {
  const kept = Stoikon.page.loadView();
  if (!kept) return 0;
  HEAP32[view >> 2] = kept.zoom;
  HEAP32[(view >> 2) + 1] = kept.fit ? 1 : 0;
  HEAP32[(view >> 2) + 2] = kept.highContrast ? 1 : 0;
  return 1;
});
EM_JS(void, stoikon_save_view, (int zoom, int fit, int highContrast), {
  Stoikon.page.saveView({zoom : zoom, fit : !!fit, highContrast : !!highContrast});
});
EM_JS(void, stoikon_copy_picture, (const char* json), { Stoikon.page.copyPicture(JSON.parse(UTF8ToString(json))); });
EM_JS(void, stoikon_print_picture, (const char* json), {
  Stoikon.page.printPicture(JSON.parse(UTF8ToString(json)));
});
// clang-format on

}  // namespace

namespace WebPage {

void WaitUntilReady() { stoikon_wait_until_ready(); }

void UseLanguage(const std::string& language, const std::string& json) {
  stoikon_use_language(language.c_str(), json.c_str());
}

void AddResource(const std::string& path, std::string_view bytes) {
  stoikon_add_resource(path.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

TEvent NextEvent() {
  TEvent event;
  event.Kind = static_cast<TEvent::TKind>(stoikon_next_event(event.Args));
  return event;
}

void ShowFrame(bool shown, const std::string& title) { stoikon_show_frame(shown, title.c_str()); }
void SetIcon(const std::string& resourcePath) { stoikon_set_icon(resourcePath.c_str()); }
void SetMenu(const std::string& json) { stoikon_set_menu(json.c_str()); }
void SetAccelerators(const std::string& json) { stoikon_set_accelerators(json.c_str()); }
void SetControlBar(const std::string& json) { stoikon_set_control_bar(json.c_str()); }
void ShowWindow(int window, bool shown) { stoikon_show_window(window, shown); }
void SetWindowTitle(int window, const std::string& title) { stoikon_set_window_title(window, title.c_str()); }
void SetPicture(int window, const std::string& json) { stoikon_set_picture(window, json.c_str()); }
void SetItems(int window, const std::string& json) { stoikon_set_items(window, json.c_str()); }
void Focus(int window) { stoikon_focus(window); }
void Announce(const std::string& text) { stoikon_announce(text.c_str()); }
void SetScreen(const std::string& json) { stoikon_set_screen(json.c_str()); }
void Ended(int exitCode) { stoikon_ended(exitCode); }

void OpenDialog(const std::string& json) { stoikon_open_dialog(json.c_str()); }
void SetDialogCheck(int control, int check) { stoikon_set_dialog_check(control, check); }
int DialogCheck(int control) { return stoikon_dialog_check(control); }
void SetDialogText(int control, const std::string& text) { stoikon_set_dialog_text(control, text.c_str()); }

std::string DialogText(int control) {
  char* copy = stoikon_dialog_text(control);
  std::string text(copy);
  std::free(copy);
  return text;
}

void LimitDialogText(int control, int maxLength) { stoikon_limit_dialog_text(control, maxLength); }
int DialogTextUnits(int control, const std::string& text) { return stoikon_dialog_text_units(control, text.c_str()); }
void PlaceDialog(const std::string& json) { stoikon_place_dialog(json.c_str()); }
void SetDialogGlyph(int control, const std::string& json) { stoikon_set_dialog_glyph(control, json.c_str()); }
int DialogAnswer() { return stoikon_dialog_answer(); }
void EndDialog(int result) { stoikon_end_dialog(result); }
void RemoveDialog() { stoikon_remove_dialog(); }

void MessageBox(const std::string& text, const std::string& caption, unsigned type) {
  stoikon_message_box(text.c_str(), caption.c_str(), type);
}
void Beep() { stoikon_beep(); }
void UseThreeDLook() { stoikon_use_three_d_look(); }
void ShowHelp(const std::string& page, bool shown) { stoikon_show_help(page.c_str(), shown); }

double TextWidth(const std::string& font, const std::string& text) {
  return stoikon_text_width(font.c_str(), text.c_str());
}

TSize ClientSize() {
  int size[2];
  stoikon_client_size(size);
  return TSize{size[0], size[1]};
}

TSize ViewportSize() {
  int size[2];
  stoikon_viewport_size(size);
  return TSize{size[0], size[1]};
}

double DevicePixelRatio() { return stoikon_device_pixel_ratio(); }

bool LoadView(int& zoomPercent, bool& fitToWindow, bool& highContrast) {
  int view[3];
  if (!stoikon_load_view(view)) return false;
  zoomPercent = view[0];
  fitToWindow = view[1] != 0;
  highContrast = view[2] != 0;
  return true;
}

void SaveView(int zoomPercent, bool fitToWindow, bool highContrast) {
  stoikon_save_view(zoomPercent, fitToWindow, highContrast);
}

void CopyPicture(const std::string& json) { stoikon_copy_picture(json.c_str()); }
void PrintPicture(const std::string& json) { stoikon_print_picture(json.c_str()); }

void Sleep(int milliseconds) { emscripten_sleep(static_cast<unsigned>(milliseconds)); }

}  // namespace WebPage
