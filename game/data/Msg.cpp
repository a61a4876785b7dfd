/*
 * Turns a row number into text by finding the current language's list first and then indexing it.
 */
#include "game/data/Msg.h"

#include "engine/log/Log.h"
#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"

namespace game {

const std::string& Msg::Get(int index) {
  static const std::string empty;
  const auto& language = LngKit::currentLanguage();
  auto texts = ItemDic::dicLng().Find(language);
  if (!texts) {
    eng::LogError("Msg: no texts for the language \"{}\"", language);
    return empty;
  }
  // The sign test comes first, because a negative index cast to size_t would become huge.
  if (index < 0 || static_cast<size_t>(index) >= texts->size()) {
    eng::LogError("Msg: the translation table has no row {} (language \"{}\")", index, language);
    return empty;
  }
  return (*texts)[static_cast<size_t>(index)];
}

}  // namespace game
