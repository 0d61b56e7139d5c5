// VQPalette: the toolkit's named colours, the one palette of the app.
//
// Every widget takes its colours from here; pictures that the code tints
// are drawn white or light grey so the tint shows true. Colours are opaque
// unless they carry an alpha (Color4B).
//
//   button->setColor(VQ_MAIN_UI_COLOR);
//   VQLayerColor::create(VQ_VIEW_TINY_BORDER_COLOR, 300, 1);
#pragma once

#include "platform/engine/base/Types.h"

// Each constant is inline, so all sources that include this header share one object. Values are
// written out even where two names have the same colour, so changing one name leaves its twins as
// they were.
inline constexpr stage::Color3B VQ_LIGHTGRAY_COLOR{179, 179, 179};
inline constexpr stage::Color3B VQ_VERY_LIGHT_COLOR{242, 242, 242};
inline constexpr stage::Color3B VQ_GRAY_COLOR{101, 101, 101};
inline constexpr stage::Color3B VQ_DARK_COLOR{30, 30, 30};
inline constexpr stage::Color3B VQ_RED_COLOR{222, 0, 49};
inline constexpr stage::Color3B VQ_ORANGE_COLOR{222, 149, 0};
inline constexpr stage::Color3B VQ_GREEN_COLOR{10, 222, 29};
inline constexpr stage::Color3B VQ_BLUE_COLOR{0, 183, 211};
inline constexpr stage::Color3B VQ_PURPLE_COLOR{90, 85, 165};
inline constexpr stage::Color3B VQ_SUBS_DARK_COLOR{20, 49, 143};
// The same values as VQ_MAIN_UI_COLOR and VQ_TITLE_BACK_COLOR; to keep them matching, change all
// three together.
inline constexpr stage::Color3B VQ_MESSAGE_COLOR{147, 183, 51};
inline constexpr stage::Color3B VQ_GREEN_BITDARKER_COLOR{127, 158, 44};
inline constexpr stage::Color3B VQ_DARK_GREEN_COLOR{53, 79, 25};
// The tint of title panels, sliders, switches and the message bubble. A tint multiplies the
// picture's channels: a white pixel shows exactly (147, 183, 51), a grey one of 204 shows four
// fifths of it, about (118, 146, 41).
inline constexpr stage::Color3B VQ_MAIN_UI_COLOR{147, 183, 51};
inline constexpr stage::Color3B VQ_SECOND_UI_COLOR{101, 101, 101};
inline constexpr stage::Color3B VQ_TITLE_UI_COLOR{255, 255, 255};
inline constexpr stage::Color3B VQ_TITLE_BACK_COLOR{147, 183, 51};
inline constexpr stage::Color3B VQ_CONTENT_BACK_COLOR{246, 246, 249};
// Has an alpha because VQLayerColor takes its opacity from the colour it is created with.
inline constexpr stage::Color4B VQ_VIEW_TINY_BORDER_COLOR{190, 190, 190, 255};
// With an alpha of 0, a layer made in this colour starts invisible and shows only once its opacity
// is raised, for example by VQLayerColor's fade.
inline constexpr stage::Color4B VQ_VIEW_BACK_ROOTNODE_COLOR{30, 30, 30, 0};
inline constexpr stage::Color3B VQ_CELLVIEW_BACK_COLOR{255, 255, 255};
inline constexpr stage::Color3B VQ_CELLVIEW_HIT_COLOR{204, 204, 204};
inline constexpr stage::Color3B VQ_CELL_TITLE_COLOR{30, 30, 30};
inline constexpr stage::Color3B VQ_CLOSE_UIBT_COLOR{255, 255, 255};
// A middle grey, 110 of 255 in each channel, so it is readable on white.
inline constexpr stage::Color3B VQ_ALMOSTWHITE_COLOR{110, 110, 110};
inline constexpr stage::Color3B VQ_ALMOSTDARK_COLOR{127, 158, 44};

// Push buttons (see VQButton.h for which type uses which).
inline constexpr stage::Color3B VQBT_DEF_BORDER_COLOR{204, 204, 204};
// The hit state reverses this pair: white text on this green becomes text of the same green on a
// very light grey.
inline constexpr stage::Color3B VQBT_DEF_BACK_COLOR{127, 158, 44};
inline constexpr stage::Color3B VQBT_DEF_STRING_COLOR{255, 255, 255};
inline constexpr stage::Color3B VQBT_HIT_BORDER_COLOR{128, 128, 128};
inline constexpr stage::Color3B VQBT_HIT_BACK_COLOR{242, 242, 242};
inline constexpr stage::Color3B VQBT_HIT_STRING_COLOR{127, 158, 44};
inline constexpr stage::Color3B VQBT_SELECTED_BORDER_COLOR{204, 204, 204};
// Equal to VQ_GREEN_COLOR and much brighter than the default back, which sets a selected button
// apart.
inline constexpr stage::Color3B VQBT_SELECTED_BACK_COLOR{10, 222, 29};
inline constexpr stage::Color3B VQBT_IMAGE_BACK_COLOR{102, 102, 102};
inline constexpr stage::Color3B VQBT_WARNING_DEF_BORDER_COLOR{204, 204, 204};
// Warning buttons reverse in the same way: white on red becomes red on light grey.
inline constexpr stage::Color3B VQBT_WARNING_DEF_BACK_COLOR{222, 0, 49};
inline constexpr stage::Color3B VQBT_WARNING_DEF_STRING_COLOR{255, 255, 255};
inline constexpr stage::Color3B VQBT_WARNING_HIT_BORDER_COLOR{128, 128, 128};
inline constexpr stage::Color3B VQBT_WARNING_HIT_BACK_COLOR{204, 204, 204};
inline constexpr stage::Color3B VQBT_WARNING_HIT_STRING_COLOR{222, 0, 49};

// Recording controls.
inline constexpr stage::Color3B VQ_RECORD_BT_UI_COLOR{211, 31, 59};
inline constexpr stage::Color3B VQ_PLAY_BT_UI_COLOR{166, 203, 12};
// Equal to VQ_PURPLE_COLOR.
inline constexpr stage::Color3B VQ_STOP_BT_UI_COLOR{90, 85, 165};
