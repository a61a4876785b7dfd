/*
 * Turns a text request into placed textures, one for each stretch of a line that shares script and
 * colour. Layout answers from a cache and calls Build on a miss; Build decodes the text, takes out
 * the colour markup, gives each code point a script and hands the list to Fit, several times at
 * falling sizes when shrinking. Fit breaks lines and places runs with widths from Measure. Both
 * choose fonts through FaceFor and Font and call Prepare before using one, because a shared font
 * keeps the script and direction set last. EndFrame advances the frame count by which unused
 * layouts age out.
 */
#include "engine/render/TextEngine.h"

#include "engine/log/Log.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace eng {

Script ScriptOf(char32_t c) {
  // The two exclusions are the multiplication and division signs, which sit among the accented
  // letters but belong to no script. Digits, spaces and ASCII punctuation match no range here and
  // end up as Common, for Build to resolve from their neighbours.
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
      (c >= 0x1E00 && c <= 0x1EFF))
    return Script::Latin;
  if (c >= 0x0300 && c <= 0x036F) return Script::Common;  // combining marks follow their base
  if (c >= 0x0370 && c <= 0x03FF) return Script::Greek;
  if (c >= 0x0400 && c <= 0x052F) return Script::Cyrillic;
  if (c >= 0x0590 && c <= 0x05FF) return Script::Hebrew;
  if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFEFF))
    return Script::Arabic;
  if (c >= 0x0900 && c <= 0x097F) return Script::Devanagari;
  if (c >= 0x0E00 && c <= 0x0E7F) return Script::Thai;
  if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF))
    return Script::Hangul;
  if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF)) return Script::Kana;
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF))
    return Script::Han;
  return Script::Common;
}

namespace {

// Marks that attach to the character before them. Fit uses this to keep a base and its marks on
// one line; a mark missing from these ranges could be split from its base when a long word is cut.
bool IsCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
         (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
         (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963) || (c >= 0x064B && c <= 0x065F);
}

bool IsIdeograph(Script s) { return s == Script::Han || s == Script::Kana; }

std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the sequence length. Zero means a stray continuation
    // byte or an invalid lead; that case and a sequence running past the end consume a single
    // byte, so decoding picks up again at the next one.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + size_t(n) > s.size()) {
      out.push_back(0xFFFD);  // a broken byte draws as the replacement mark
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte, then each further byte adds six. For C3 A9: 0xC3 &
    // 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
    out.push_back(cp);
    i += size_t(n);
  }
  return out;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// Returns -1 for a non-hex character, which Build uses to tell a colour tag from ordinary
// bracketed text.
int Hex(char32_t c) {
  if (c >= '0' && c <= '9') return int(c - '0');
  if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
  return -1;
}

// Leaves out null when no loaded library exports the name. The bytes are copied because a direct
// conversion from an object pointer to a function pointer is only conditionally supported in C++.
template <typename Fn>
void LoadSymbol(const char* name, Fn*& out) {
  void* p = dlsym(RTLD_DEFAULT, name);
  static_assert(sizeof(p) == sizeof(out));
  std::memcpy(&out, &p, sizeof p);
}

}  // namespace

TextEngine::TextEngine(std::string fontRoot) : fontRoot_(std::move(fontRoot)) {
  // If other code has already started SDL_ttf, ownsTtf_ stays false and the destructor does not
  // shut it down.
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      LogError("text: SDL_ttf did not start: {}", TTF_GetError());
      return;
    }
    ownsTtf_ = true;
  }
  ttfReady_ = true;
  int major = 0, minor = 0, patch = 0;
  TTF_GetHarfBuzzVersion(&major, &minor, &patch);
  // Debian's SDL_ttf 2.20 exports these without declaring them; look them up so a build
  // without them still draws (unshaped by script).
  LoadSymbol("TTF_SetFontScriptName", setScript_);
  LoadSymbol("TTF_SetFontDirection", setDirection_);
  // The two pointers are used as a pair: if either is missing, or HarfBuzz reports version 0, both
  // are cleared, so Prepare needs to test only one.
  if (major == 0 || !setScript_ || !setDirection_) {
    LogWarn("text: SDL_ttf without HarfBuzz script and direction (HarfBuzz {}.{}.{}); complex scripts may shape poorly",
            major, minor, patch);
    setScript_ = nullptr;
    setDirection_ = nullptr;
  }
}

TextEngine::~TextEngine() {
  cache_.clear();
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ownsTtf_) TTF_Quit();
}

TextEngine::Face TextEngine::FaceFor(Script script, const std::string& lang, bool bold) const {
  const std::string dejavu = bold ? "truetype/dejavu/DejaVuSans-Bold.ttf" : "truetype/dejavu/DejaVuSans.ttf";
  const std::string cjk = bold ? "opentype/noto/NotoSansCJK-Bold.ttc" : "opentype/noto/NotoSansCJK-Regular.ttc";
  // Han code points are shared between languages, so the request's language picks the regional
  // face. The Traditional tags must be tested before the "zh" prefix, which would match them too:
  // "zh-TW" gives 3, "zh-CN" gives 2. Anything else, including an empty language, gets the Korean
  // face.
  auto cjkIndex = [&]() -> long {
    // Faces in the collection: 0 Japanese, 1 Korean, 2 Simplified, 3 Traditional Chinese.
    if (lang.rfind("ja", 0) == 0) return 0;
    if (lang == "zh-TW" || lang == "zh-HK" || lang == "zh-Hant") return 3;
    if (lang.rfind("zh", 0) == 0) return 2;
    return 1;
  };
  switch (script) {
    case Script::Hangul: return {cjk, 1, "Hang", false};
    case Script::Han: return {cjk, cjkIndex(), "Hani", false};
    case Script::Kana: return {cjk, 0, "Kana", false};
    case Script::Thai:
      return {bold ? "truetype/noto/NotoSansThai-Bold.ttf" : "truetype/noto/NotoSansThai-Regular.ttf", 0, "Thai", false};
    case Script::Devanagari:
      return {bold ? "truetype/noto/NotoSansDevanagari-Bold.ttf" : "truetype/noto/NotoSansDevanagari-Regular.ttf", 0,
              "Deva", false};
    case Script::Arabic:
      return {bold ? "truetype/noto/NotoSansArabic-Bold.ttf" : "truetype/noto/NotoSansArabic-Regular.ttf", 0, "Arab",
              true};
    case Script::Hebrew: return {dejavu, 0, "Hebr", true};
    case Script::Cyrillic: return {dejavu, 0, "Cyrl", false};
    case Script::Greek: return {dejavu, 0, "Grek", false};
    case Script::Latin:
    case Script::Common: break;
  }
  return {dejavu, 0, "Latn", false};
}

// Fonts are cached by file, face index and size. A failed open is stored as null, so callers must
// be ready for null and the file is not tried again for that key.
TTF_Font* TextEngine::Font(const Face& face, int size) {
  std::string key = face.file + "#" + std::to_string(face.index) + "@" + std::to_string(size);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::string path = (std::filesystem::path(fontRoot_) / face.file).string();
  TTF_Font* f = nullptr;
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    f = TTF_OpenFontIndex(path.c_str(), size, face.index);
    if (!f) LogError("text: cannot open font {} (face {}): {}", path, face.index, TTF_GetError());
  } else if (!missingReported_[path]) {
    missingReported_[path] = true;
    LogError("text: font file {} is missing (scripts/setup installs fonts-dejavu-core, fonts-noto-core and "
             "fonts-noto-cjk); its script falls back to DejaVu",
             path);
  }
  // The name test ends the recursion: the fallback file itself contains "DejaVuSans", so a failure
  // there returns null instead of calling Font again. The fallback keeps the script tag and
  // direction of the face it replaces.
  if (!f && face.file.find("DejaVuSans") == std::string::npos) {
    Face fallback{"truetype/dejavu/DejaVuSans.ttf", 0, face.scriptTag, face.rtl};
    f = Font(fallback, size);
  }
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[key] = f;
  return f;
}

void TextEngine::Prepare(TTF_Font* font, const Face& face) {
  if (!font || !setScript_) return;
  setScript_(font, face.scriptTag);
  setDirection_(font, face.rtl ? 1 : 0);
}

// Adds up the widths of same-script stretches in [begin, end), since each may use another font.
// Colour does not split a stretch here. Widths are cached because the wrapping and shrinking loops
// in Fit ask for the same pieces many times. Without a font a stretch counts as zero wide.
float TextEngine::Measure(const std::vector<Glyphs>& g, size_t begin, size_t end, const TextRequest& req, int size) {
  float total = 0;
  size_t i = begin;
  while (i < end) {
    size_t j = i + 1;
    while (j < end && g[j].script == g[i].script) ++j;
    Face face = FaceFor(g[i].script, req.language, req.bold);
    std::string utf8;
    for (size_t k = i; k < j; ++k) Encode(g[k].cp, utf8);
    std::string key = face.file + "#" + std::to_string(face.index) + "@" + std::to_string(size) + face.scriptTag + utf8;
    auto it = widths_.find(key);
    if (it == widths_.end()) {
      int w = 0, h = 0;
      if (TTF_Font* f = Font(face, size)) {
        Prepare(f, face);
        TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
      }
      // Bounds the cache by emptying it whole. This has to come before the emplace, which sets the
      // iterator again after the clear has invalidated it.
      if (widths_.size() > 20000) widths_.clear();
      it = widths_.emplace(key, float(w)).first;
    }
    total += it->second;
    i = j;
  }
  return total;
}

// Lays the text out at one size and returns whether it stays within the box. With render false it
// only computes lines and sizes, which lets Build try sizes without creating textures. A width of
// zero or less means no limit.
bool TextEngine::Fit(const std::vector<Glyphs>& g, const std::vector<Color>& colors, const TextRequest& req, int size,
                     bool wrap, TextLayout& out, bool render) {
  struct Line {
    size_t begin, end;
    float width;
  };
  std::vector<Line> lines;
  // Spaces at the end of a line do not count toward its width, so they neither force a wrap nor
  // shift centred or right-aligned text.
  auto trimmedEnd = [&](size_t b, size_t e) {
    while (e > b && (g[e - 1].cp == ' ' || g[e - 1].cp == '\t')) --e;
    return e;
  };
  // End of the unit that must not be split: a character, its marks, and whatever follows a
  // Devanagari virama (0x094D). The sequence 0915 094D 0937 is therefore one cluster.
  auto clusterEnd = [&](size_t i) {
    size_t j = i + 1;
    while (j < g.size() && (IsCombining(g[j].cp) || (j > 0 && g[j - 1].cp == 0x094D))) ++j;
    return j;
  };
  float limit = req.width > 0 ? req.width : 0;
  size_t p = 0;
  // The test is <= so that empty text still yields one line and a trailing newline yields an empty
  // last one: for "a\n", p goes 0, 2, 3 and two lines come out.
  while (p <= g.size()) {
    size_t pe = p;
    while (pe < g.size() && g[pe].cp != '\n') ++pe;
    if (!wrap || limit <= 0) {
      lines.push_back({p, pe, Measure(g, p, trimmedEnd(p, pe), req, size)});
    } else {
      // Break opportunities: after a space, and around every ideograph.
      std::vector<size_t> breaks;
      for (size_t i = p; i < pe;) {
        size_t j = clusterEnd(i);
        // A cluster can reach over the newline when a mark comes right after it; the paragraph end
        // wins.
        if (j > pe) j = pe;
        bool brk = g[i].cp == ' ' || IsIdeograph(g[i].script) || (j < pe && IsIdeograph(g[j].script));
        if (brk || j == pe) breaks.push_back(j);
        i = j;
      }
      // Greedy filling: start is the first glyph of the line, lastFit the furthest break that
      // still fits, bi the next break to try. With a limit of 100, words 40 wide and spaces 10,
      // "aa bb cc" tries 40, then 90, then 140, so the line ends after "bb". bi is not advanced on
      // a failure, so the same break is tried again from the new start.
      size_t start = p, lastFit = p;
      size_t bi = 0;
      while (start < pe) {
        size_t candidate = bi < breaks.size() ? breaks[bi] : pe;
        float w = Measure(g, start, trimmedEnd(start, candidate), req, size);
        if (w <= limit) {
          lastFit = candidate;
          ++bi;
          if (candidate >= pe) {
            lines.push_back({start, pe, Measure(g, start, trimmedEnd(start, pe), req, size)});
            start = pe;
          }
          continue;
        }
        if (lastFit > start) {
          lines.push_back({start, lastFit, Measure(g, start, trimmedEnd(start, lastFit), req, size)});
          start = lastFit;
          while (start < pe && g[start].cp == ' ') ++start;
          continue;
        }
        // One word wider than the box: break it between clusters.
        size_t cut = clusterEnd(start), best = cut;
        while (cut < candidate) {
          size_t next = clusterEnd(cut);
          if (Measure(g, start, next, req, size) > limit) break;
          best = cut = next;
        }
        best = std::max(best, clusterEnd(start));
        lines.push_back({start, best, Measure(g, start, best, req, size)});
        start = lastFit = best;
      }
      // The loop above adds nothing for an empty paragraph, so its blank line is added here to
      // keep its height.
      if (p == pe) lines.push_back({p, p, 0});
    }
    p = pe + 1;
  }

  // Vertical metrics per line from the fonts it uses.
  TTF_Font* primary = Font(FaceFor(Script::Latin, req.language, req.bold), size);
  int baseSkip = primary ? TTF_FontLineSkip(primary) : size;
  float y = 0, widest = 0;
  out.runs.clear();
  int kept = 0;
  bool fits = true;
  for (const Line& ln : lines) {
    // TTF_FontDescent is negative below the baseline, so it is negated to add to the ascent. The
    // primary font sets the minimum, which gives blank lines a normal height.
    int ascent = primary ? TTF_FontAscent(primary) : size, descent = primary ? -TTF_FontDescent(primary) : 0;
    for (size_t i = ln.begin; i < ln.end; ++i) {
      // Glyphs in the same script share a font, so only the first of each stretch is looked up.
      if (i > ln.begin && g[i].script == g[i - 1].script) continue;
      if (TTF_Font* f = Font(FaceFor(g[i].script, req.language, req.bold), size)) {
        ascent = std::max(ascent, TTF_FontAscent(f));
        descent = std::max(descent, -TTF_FontDescent(f));
      }
    }
    float lineHeight = float(std::max(baseSkip, ascent + descent));
    if (req.overflow == Overflow::ClampContent && req.height > 0 && y + float(ascent + descent) > req.height + 0.5f &&
        kept > 0)
      break;
    if (req.height > 0 && y + float(ascent + descent) > req.height + 0.5f) fits = false;
    if (ln.width > limit + 0.5f && limit > 0) fits = false;
    widest = std::max(widest, ln.width);
    if (render) {
      float x = 0;
      // With ResizeFreely the box takes the size of the text, so no alignment offset applies.
      // Otherwise a 120 pixel line in a 200 pixel box starts at 40 when centred and at 80 when
      // right-aligned.
      float boxW = req.width > 0 && req.overflow != Overflow::ResizeFreely ? req.width : 0;
      if (boxW > 0 && req.align == TextAlign::Center) x = (boxW - ln.width) * 0.5f;
      if (boxW > 0 && req.align == TextAlign::Right) x = boxW - ln.width;
      size_t end = trimmedEnd(ln.begin, ln.end);
      size_t i = ln.begin;
      while (i < end) {
        size_t j = i + 1;
        while (j < end && g[j].script == g[i].script && g[j].color == g[i].color) ++j;
        Face face = FaceFor(g[i].script, req.language, req.bold);
        TTF_Font* f = Font(face, size);
        std::string utf8;
        for (size_t k = i; k < j; ++k) Encode(g[k].cp, utf8);
        float w = Measure(g, i, j, req, size);
        if (f && !utf8.empty()) {
          Prepare(f, face);
          SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
          if (s) {
            TextRun run;
            run.texture = Texture::FromSurface(s);
            run.x = x;
            // Puts fonts of different ascent on one baseline: on a line with ascent 30, a font
            // with ascent 22 starts 8 pixels lower.
            run.y = y + float(ascent - TTF_FontAscent(f));
            run.w = float(s->w);
            run.h = float(s->h);
            if (g[i].color >= 0) {
              run.hasColor = true;
              run.color = colors[size_t(g[i].color)];
            }
            SDL_FreeSurface(s);
            if (run.texture) out.runs.push_back(std::move(run));
          }
        }
        // Advances by the measured width even when no texture was made, so the following runs keep
        // their places.
        x += w;
        i = j;
      }
    }
    y += lineHeight + req.lineSpacing;
    ++kept;
  }
  out.lines = kept;
  out.fontSize = size;
  out.contentWidth = widest;
  // Each line added lineSpacing after itself, so the last one is taken off: three lines of 28 with
  // spacing 4 sum to 96 and give 92.
  out.contentHeight = kept > 0 ? y - req.lineSpacing : 0;
  return fits;
}

TextLayout TextEngine::Build(const TextRequest& req) {
  TextLayout out;
  // Markup: "[RRGGBB]" or "[RRGGBBAA]" starts a colour, "[-]" ends the latest one.
  std::vector<char32_t> cps = Decode(req.text);
  std::vector<Glyphs> g;
  std::vector<Color> colors;
  std::vector<int> stack;
  for (size_t i = 0; i < cps.size(); ++i) {
    if (req.markup && cps[i] == '[') {
      // A "[-]" with no open colour is still swallowed and not drawn.
      if (i + 2 < cps.size() && cps[i + 1] == '-' && cps[i + 2] == ']') {
        if (!stack.empty()) stack.pop_back();
        i += 2;
        continue;
      }
      // Tries the short form, then the long one. When neither has its closing bracket in place and
      // all hex digits, the '[' falls through and is drawn as text.
      for (size_t n : {size_t(6), size_t(8)}) {
        if (i + n + 1 < cps.size() + 0 && cps[i + n + 1] == ']') {
          bool hex = true;
          for (size_t k = 1; k <= n; ++k) hex = hex && Hex(cps[i + k]) >= 0;
          if (!hex) continue;
          // k counts from the '[': for "[FF8000]" byte(1) is 1.0, byte(3) is 128/255, about 0.5,
          // and byte(5) is 0.
          auto byte = [&](size_t k) { return float(Hex(cps[i + k]) * 16 + Hex(cps[i + k + 1])) / 255.0f; };
          colors.push_back(Color{byte(1), byte(3), byte(5), n == 8 ? byte(7) : 1.0f});
          // The stack holds indexes into colors, which only grows, so glyphs keep a valid index
          // after their colour is popped and "[-]" returns to the enclosing colour.
          stack.push_back(int(colors.size()) - 1);
          // Lands on the ']' and the loop's own increment steps past it; the goto skips the push
          // so that the tag adds no glyph.
          i += n + 1;
          goto next;
        }
      }
    }
    g.push_back({cps[i], ScriptOf(cps[i]), stack.empty() ? -1 : stack.back()});
  next:;
  }
  // Neutral characters take the script around them, so a run is never split at a space.
  Script last = Script::Common;
  for (auto& c : g) {
    if (c.script == Script::Common && c.cp != '\n') c.script = last;
    else if (c.script != Script::Common) last = c.script;
  }
  Script next = Script::Latin;
  // The first pass leaves leading neutrals and newlines as Common; going backwards gives them the
  // script that follows. In "1 가" the digit and the space become Hangul, while "123" alone becomes
  // Latin.
  for (auto it = g.rbegin(); it != g.rend(); ++it) {
    if (it->script == Script::Common) it->script = next;
    else next = it->script;
  }
  // The Thai face carries no digits or ASCII punctuation: those draw in the Latin face, or a
  // "!" after a Thai word would draw as a missing-glyph box.
  for (auto& c : g)
    if (c.script == Script::Thai && c.cp > 0x20 && c.cp < 0x7F) c.script = Script::Latin;

  bool wrap = req.overflow != Overflow::ResizeFreely && req.width > 0;
  int size = std::max(1, req.fontSize);
  if (req.overflow == Overflow::ShrinkContent && req.height > 0) {
    // Shrinking stops at a quarter of the requested size, but not below 4: 24 goes down to 6 at
    // the least. Text that still does not fit there is laid out at that size anyway.
    int minSize = std::max(4, size / 4);
    while (size > minSize && !Fit(g, colors, req, size, wrap, out, false)) --size;
  }
  Fit(g, colors, req, size, wrap, out, true);
  switch (req.overflow) {
    case Overflow::ResizeFreely:
      out.width = out.contentWidth;
      out.height = out.contentHeight;
      break;
    case Overflow::ResizeHeight:
      out.width = req.width > 0 ? req.width : out.contentWidth;
      out.height = out.contentHeight;
      break;
    default:
      out.width = req.width > 0 ? req.width : out.contentWidth;
      out.height = req.height > 0 ? req.height : out.contentHeight;
  }
  return out;
}

// The key must hold every request field that affects the result; a field added to TextRequest but
// not here would return layouts made for other values. The returned reference points into the
// cache: later insertions leave it valid, but EndFrame may erase the entry once it has gone
// unused.
const TextLayout& TextEngine::Layout(const TextRequest& req) {
  std::string key = req.text;
  key += '\x1f';
  key += std::to_string(req.fontSize) + (req.bold ? "b" : "r") + req.language + (req.markup ? "m" : "p") + "|" +
         std::to_string(req.width) + "x" + std::to_string(req.height) + "|" + std::to_string(int(req.overflow)) +
         std::to_string(int(req.align)) + "|" + std::to_string(req.lineSpacing);
  auto it = cache_.find(key);
  if (it == cache_.end()) it = cache_.emplace(key, Cached{Build(req), frame_}).first;
  it->second.lastUse = frame_;
  return it->second.layout;
}

void TextEngine::EndFrame() {
  ++frame_;
  // Small caches are left alone. Above that, a layout last used in frame 10 is dropped once frame_
  // reaches 131.
  if (cache_.size() < 256) return;
  std::erase_if(cache_, [&](const auto& kv) { return kv.second.lastUse + 120 < frame_; });
}

}  // namespace eng
