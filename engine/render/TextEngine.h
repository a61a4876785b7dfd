#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

enum class Script { Common, Latin, Cyrillic, Greek, Hangul, Han, Kana, Thai, Devanagari, Arabic, Hebrew };
Script ScriptOf(char32_t cp);

// How a label fits its text into its box.
enum class Overflow {
  ShrinkContent,  // wraps, then shrinks the font until the text fits
  ClampContent,   // wraps and drops the lines that do not fit
  ResizeFreely,   // one line per paragraph; the box takes the text's size
  ResizeHeight,   // wraps at the width; the box grows to the text's height
};
enum class TextAlign { Left, Center, Right };

struct TextRequest {
  std::string text;
  int fontSize = 24;
  bool bold = false;
  std::string language;  // picks the CJK face ("ko", "ja", "zh-CN", "zh-TW")
  bool markup = true;    // "[RRGGBB]coloured[-]"
  float width = 0;       // box, pixels; 0 means unlimited
  float height = 0;
  Overflow overflow = Overflow::ResizeFreely;
  TextAlign align = TextAlign::Left;
  float lineSpacing = 0;  // extra pixels between lines
};

// A shaped piece of one line in one font and colour, drawn white and tinted.
struct TextRun {
  TextureHandle texture;
  float x = 0, y = 0, w = 0, h = 0;  // in the text box, pixels, y down from its top
  bool hasColor = false;             // from markup: replaces the label's colour
  Color color;
};

struct TextLayout {
  std::vector<TextRun> runs;
  float width = 0;   // the box: given size, or the text's for the resizing modes
  float height = 0;
  float contentWidth = 0, contentHeight = 0;
  int fontSize = 0;  // after shrinking
  int lines = 0;
};

// Fonts per script from the system font folders, HarfBuzz shaping through SDL_ttf with
// the script and direction set per run, line breaking, colour markup and a layout cache.
class TextEngine {
 public:
  explicit TextEngine(std::string fontRoot = "/usr/share/fonts");
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  bool Ok() const { return ttfReady_; }
  // Whether runs get their script and direction (SDL_ttf built with HarfBuzz).
  bool ShapesRuns() const { return setScript_ != nullptr && setDirection_ != nullptr; }

  const TextLayout& Layout(const TextRequest& request);
  // Drops layouts not asked for during the last frames.
  void EndFrame();
  size_t CachedLayouts() const { return cache_.size(); }

 private:
  struct Face {
    std::string file;
    long index = 0;
    const char* scriptTag = "Latn";
    bool rtl = false;
  };
  struct Glyphs {
    char32_t cp;
    Script script;
    int color;  // index into the markup colours, -1 for none
  };
  struct Piece {
    size_t begin, end;  // in the glyph list
  };

  Face FaceFor(Script script, const std::string& language, bool bold) const;
  TTF_Font* Font(const Face& face, int size);
  void Prepare(TTF_Font* font, const Face& face);
  float Measure(const std::vector<Glyphs>& g, size_t begin, size_t end, const TextRequest& req, int size);
  TextLayout Build(const TextRequest& req);
  bool Fit(const std::vector<Glyphs>& g, const std::vector<Color>& colors, const TextRequest& req, int size,
           bool wrap, TextLayout& out, bool render);

  std::string fontRoot_;
  bool ttfReady_ = false;
  bool ownsTtf_ = false;
  int (*setScript_)(TTF_Font*, const char*) = nullptr;
  int (*setDirection_)(TTF_Font*, int) = nullptr;
  std::map<std::string, TTF_Font*> fonts_;
  std::map<std::string, bool> missingReported_;
  std::unordered_map<std::string, float> widths_;
  struct Cached {
    TextLayout layout;
    uint64_t lastUse = 0;
  };
  std::unordered_map<std::string, Cached> cache_;
  uint64_t frame_ = 0;
};

}  // namespace eng
