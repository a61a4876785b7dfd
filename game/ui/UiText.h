#pragma once

#include <string>
#include <string_view>

namespace eng {
class UILabel;
}

namespace game {

// The font language a label needs for a language code ("ko" for "KO"; "" for the scripts
// every face covers).
std::string LabelLanguageOf(std::string_view lngCode);
// Sets the label's text in the current language's face.
void SetLabelText(eng::UILabel& label, const std::string& text);
// Sets the label's text in the face of the given language.
void SetLabelText(eng::UILabel& label, const std::string& text, std::string_view lngCode);

}  // namespace game
