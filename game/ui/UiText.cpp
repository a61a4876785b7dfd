/*
 * Sets a label's text together with its font language, looking up the current language when the
 * caller gives none.
 */
#include "game/ui/UiText.h"

#include "engine/ui/UILabel.h"
#include "game/data/LngKit.h"

namespace game {

std::string LabelLanguageOf(std::string_view lngCode) {
  if (lngCode == "KO") return "ko";
  if (lngCode == "JA") return "ja";
  if (lngCode == "CS") return "zh-CN";
  if (lngCode == "CT") return "zh-TW";
  // Codes are matched exactly, so a lower-case "ko" ends here too.
  return "";
}

void SetLabelText(eng::UILabel& label, const std::string& text) {
  SetLabelText(label, text, LngKit::currentLanguage());
}

void SetLabelText(eng::UILabel& label, const std::string& text, std::string_view lngCode) {
  label.text = text;
  label.language = LabelLanguageOf(lngCode);
}

}  // namespace game
