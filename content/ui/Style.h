#pragma once

#include "engine/core/Math.h"

// The one look every screen shares: colours, type, sizes and spacing, in the UI root's
// virtual pixels (720 x 1280, origin at the centre).
namespace content::style {

// Sprites of the shared look (assets/Atlas/Common).
inline constexpr const char* kAtlas = "Atlas/Common";
inline constexpr const char* kSpritePanel = "PopupPanel";
inline constexpr const char* kSpriteLanguagePanel = "LanguagePanel";
inline constexpr const char* kSpriteButtonOk = "ButtonOk";
inline constexpr const char* kSpriteButtonCancel = "ButtonCancel";
inline constexpr const char* kSpriteToast = "ToastPill";
inline constexpr const char* kSpriteWhite = "White";

// Colours.
inline constexpr eng::Color kBlind{0.02f, 0.03f, 0.07f, 0.62f};
inline constexpr eng::Color kTextLight{0.96f, 0.94f, 0.89f, 1};
inline constexpr eng::Color kTextGold{0.95f, 0.80f, 0.47f, 1};
inline constexpr eng::Color kTextOnButton{1, 1, 1, 1};
inline constexpr eng::Color kTextOnGold{0.24f, 0.15f, 0.04f, 1};
inline constexpr eng::Color kFlash{1, 0.98f, 0.90f, 1};

// Type.
inline constexpr int kFontTitle = 40;
inline constexpr int kFontBody = 32;
inline constexpr int kFontButton = 32;
inline constexpr int kFontToast = 28;
inline constexpr int kLineSpacing = 8;

// Sizes.
inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 1280;
inline constexpr int kMsgWidth = 600;
inline constexpr int kMsgHeight = 400;
inline constexpr int kButtonWidth = 230;
inline constexpr int kButtonHeight = 92;
inline constexpr int kToastWidth = 600;
inline constexpr int kToastHeight = 100;
inline constexpr int kLanguageWidth = 640;
inline constexpr int kLanguageHeight = 1000;
inline constexpr int kLanguageButtonWidth = 270;
inline constexpr int kLanguageButtonHeight = 80;

// Spacing.
inline constexpr int kPadding = 40;
inline constexpr int kGap = 24;
inline constexpr int kToastTop = 470;  // the toast's resting height above the centre

// Panel depths of the shared layers (a message box sits 20 above its parent).
inline constexpr int kDepthPopup = 100;
inline constexpr int kDepthLanguage = 200;
inline constexpr int kDepthToast = 900;
inline constexpr int kDepthFlash = 950;

// Clip lengths.
inline constexpr float kShowSeconds = 0.3f;
inline constexpr float kHideSeconds = 0.25f;
inline constexpr float kToastSlideSeconds = 0.3f;

}  // namespace content::style
