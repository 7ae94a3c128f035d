// All the widgets of the engine (namespace engine::ui) and the input method.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/IMEDispatcher.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
