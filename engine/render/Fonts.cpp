/*
 * Opens fonts on demand and keeps them in one static cache keyed by pixel size and weight. The
 * cache owns the fonts that Get hands out, so SetFiles and CloseAll make those pointers invalid.
 */
#include "engine/render/Fonts.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/SdlRuntime.h"

namespace eng {

namespace {
struct FontState {
  std::string files[2] = {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                          "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"};
  std::map<std::pair<int, bool>, TTF_Font*> open;
  std::set<std::string> reported;
  ~FontState() {
    for (auto& [_, f] : open)
      if (f) TTF_CloseFont(f);
  }
};
FontState& State() {
  static FontState s;
  return s;
}
}  // namespace

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
  if (!SdlRuntime::StartFonts()) return nullptr;
  // Clamped before the key is built, so sizes above 512 share one font.
  pixelSize = std::clamp(pixelSize, 1, 512);
  FontState& s = State();
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = s.open.find(key); it != s.open.end()) return it->second;
  const std::string& file = s.files[bold ? 1 : 0];
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  // insert().second is true only for a new name, so a missing file is logged once however many
  // sizes are tried.
  if (!f && s.reported.insert(file).second) Log::Info("Text: cannot open font " + file + ": " + TTF_GetError());
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // A null is stored as well, so a failed size is not tried again until CloseAll.
  s.open[key] = f;
  return f;
}

void Fonts::SetFiles(std::string regular, std::string bold) {
  // The key does not name the file, so fonts left open would go on being returned for the new
  // files.
  CloseAll();
  State().files[0] = std::move(regular);
  State().files[1] = std::move(bold);
}

void Fonts::CloseAll() {
  for (auto& [_, f] : State().open)
    if (f) TTF_CloseFont(f);
  State().open.clear();
  State().reported.clear();
}

}  // namespace eng
