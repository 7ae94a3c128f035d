// The widget types that layout files can name (Button, Text, TextField, ImageView, CheckBox,
// TextAtlas, TextBMFont, Layout, ScrollView, ListView), with the attributes each reads
// (docs/layout-format.md, "Widget types").
//
// They are registered with the layout loader when the engine library is loaded, so nothing needs
// to call this; it registers them again (replacing what is registered under those names), for
// code that replaced or removed one of the types and wants the widget library's own back.
#pragma once

namespace engine {
namespace ui {

void registerWidgetLayoutTypes();

}  // namespace ui
}  // namespace engine
