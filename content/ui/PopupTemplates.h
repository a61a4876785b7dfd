#pragma once

#include "engine/anim/AnimationClip.h"

namespace eng {
class Transform;
class World;
}  // namespace eng

namespace content {

// Registers the shared popup templates: "UI/UiBlind", "UI/UiMsg", "Super/SuperHolder",
// "UI/UiToast", "UI/UiFlash" and "UI/UiLanguage".
void RegisterPopupTemplates(eng::World& world);

// Places the toast, the flash and the language popup under a UI root, with the registrar
// that makes them their classes' instances (hidden) as the scene wakes.
void BuildPopupLayer(eng::World& world, eng::Transform& uiRoot);

// The pop of a popup's body: grows in with a small overshoot and fades in; shrinks out.
eng::ClipHandle PopClip(const char* name, bool show);

// The button click every screen plays.
inline constexpr const char* kClickSound = "Audio/UI/Click.wav";

}  // namespace content
