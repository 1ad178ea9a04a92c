/*
 * Draws each frame of the world and its overlay passes, into a window, an off-screen surface or
 * both, and turns SDL events into engine calls. Each target has its own SDL renderer and
 * TextureCache, while all share the registered renderers, cameras and overlays. Input drains the
 * event queue; Render draws the window unless it is minimised, then the off-screen target if that
 * was asked for. Both go through DrawFrame, which sorts the world afresh on each call. A cache
 * must be destroyed before its SDL renderer, and every successful StartVideo needs one StopVideo.
 */
#include "engine/render/RenderSystem.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/GraphicsProbe.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SdlRuntime.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// Adds up local z along the parent chain; rotation and scale of the parents play no part. Local z
// 2 under a parent at 5 gives 7.
float WorldZ(const Transform& t) {
  float z = t.localZ();
  for (const Transform* p = t.parent(); p; p = p->parent()) z += p->localZ();
  return z;
}

}  // namespace

// Selects the dummy video driver until OpenWindow asks for a real one through StartVideo.
RenderSystem::RenderSystem(Engine& engine) : engine_(engine) { SdlRuntime::PrepareHeadless(); }

RenderSystem::~RenderSystem() {
  // Renderers can outlive this system; with index -1 another RenderSystem can register them.
  for (Renderer2D* r : renderers_) r->registryIndex_ = -1;
  CloseWindow();
  // Teardown runs from user to used: the cache holds the renderer, and the renderer draws into the
  // surface.
  offCache_.reset();
  if (offRenderer_) SDL_DestroyRenderer(offRenderer_);
  if (offSurface_) SDL_FreeSurface(offSurface_);
}

// --- window -------------------------------------------------------------------

bool RenderSystem::OpenWindow(const WindowOptions& o) {
  // A second call keeps the open window and ignores the new options, so StartVideo is counted once
  // per window.
  if (window_) return true;
  std::string err;
  if (!SdlRuntime::StartVideo(&err)) {
    Log::Info("Window: no display can be opened: " + err);
    return false;
  }
  int w = o.width, h = o.height;
  // One missing dimension is enough for both to be computed, which keeps the portrait shape.
  if (w <= 0 || h <= 0) {
    // The reference size when the display has room, else the largest
    // portrait window that fits its usable area.
    SDL_Rect usable{0, 0, kReferenceWidth, kReferenceHeight};
    // The preset rectangle gives k = 1, the full reference size, if this query fails.
    SDL_GetDisplayUsableBounds(0, &usable);
    float k = std::min(
        {1.0f, static_cast<float>(usable.w) / kReferenceWidth, static_cast<float>(usable.h) / kReferenceHeight});
    // Window sizes exclude title bar and borders, so a shrunken window keeps 5% spare for them. A
    // usable area of 1920 x 970 gives k = 0.758, then 0.720, and a window of 518 x 921.
    if (k < 1.0f) k *= 0.95f;
    w = std::max(1, static_cast<int>(kReferenceWidth * k));
    h = std::max(1, static_cast<int>(kReferenceHeight * k));
  }
  // SDL reads this hint when a texture is created, so it has to be set before the cache makes any.
  // "1" means linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    Log::Info(std::string("Window: cannot be created: ") + SDL_GetError());
    SdlRuntime::StopVideo();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kReferenceWidth / 4, kReferenceHeight / 4);
  // A non-empty reason skips the accelerated attempt and later appears in the log.
  std::string why;
  switch (GraphicsProbe::FromEnvironment()) {
    case GraphicsProbe::Choice::Software: why = "GRUMO_RENDERER=software"; break;
    case GraphicsProbe::Choice::Accelerated: break;
    case GraphicsProbe::Choice::Auto: why = GraphicsProbe::SoftwareGlReason(window_).value_or(""); break;
  }
  if (why.empty())
    windowRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  // Reached without a renderer in two cases: software was chosen above, or the accelerated one
  // could not be created.
  if (!windowRenderer_) {
    // Without this SDL opens an OpenGL context just to present the software
    // frames, which costs as much memory as the accelerated renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!windowRenderer_) {
    Log::Info(std::string("Window: no renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SdlRuntime::StopVideo();
    return false;
  }
  // Ask SDL what it really created; the flags decide both the cache mode and what
  // windowAccelerated() reports.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(windowRenderer_, &info);
  windowAccelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  windowCache_ = std::make_unique<TextureCache>(windowRenderer_, !windowAccelerated_);
  Log::Info(std::string("Window: ") + std::to_string(w) + "x" + std::to_string(h) + ", renderer " + info.name +
            (windowAccelerated_ ? " (accelerated)"
             : why.empty()      ? " (software)"
                                : " (software: " + why + ")"));
  return true;
}

void RenderSystem::CloseWindow() {
  if (!window_) return;
  // The cache goes first because it works on the renderer destroyed next. StopVideo comes last,
  // once nothing here uses the video subsystem.
  windowCache_.reset();
  SDL_DestroyRenderer(windowRenderer_);
  SDL_DestroyWindow(window_);
  windowRenderer_ = nullptr;
  window_ = nullptr;
  windowAccelerated_ = false;
  fingers_.clear();
  SdlRuntime::StopVideo();
}

void RenderSystem::ToggleFullscreen() {
  if (!window_) return;
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Uses window units, the same units as mouse events. DrawWindow fits to output pixels instead, and
// the two differ on high-DPI displays.
Letterbox RenderSystem::windowLetterbox() const {
  if (!window_) return Letterbox::Identity();
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return Letterbox::Fit(static_cast<float>(w), static_cast<float>(h));
}

// --- events -------------------------------------------------------------------

void RenderSystem::Input() {
  if (!window_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // The hook runs before the event is handled and cannot cancel it.
    if (eventHook) eventHook(e);
    HandleEvent(e);
  }
}

void RenderSystem::HandleEvent(const SDL_Event& e) {
  auto toRef = [&](float wx, float wy) { return windowLetterbox().ToReference({wx, wy}); };
  switch (e.type) {
    case SDL_QUIT: engine_.Quit(); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: engine_.Quit(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine_.NotifyFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // The flag makes pause and resume come in pairs: repeated minimise events pause once,
          // and the SHOWN event of a new window resumes nothing.
          if (!minimised_) engine_.NotifyPause(true);
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          if (minimised_) engine_.NotifyPause(false);
          minimised_ = false;
          break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Held keys send repeats; dropping them gives one Press per physical press and stops F11
      // from toggling over and over.
      if (e.key.repeat) break;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
      if (auto k = Input::FromSdlKeycode(e.key.keysym.sym)) {
        if (e.type == SDL_KEYDOWN) Input::Press(*k);
        else Input::Release(*k);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; their mouse echoes are skipped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !sink_) break;
      sink_->OnPointer(e.type == SDL_MOUSEBUTTONDOWN ? InputSink::Phase::Down : InputSink::Phase::Up, 0,
                       toRef(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !sink_) break;
      sink_->OnPointer(InputSink::Phase::Move, 0,
                       toRef(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!sink_) break;
      // SDL finger ids are arbitrary 64-bit values, so each touching finger is mapped to a small
      // pointer id until it lifts.
      auto it = std::find_if(fingers_.begin(), fingers_.end(),
                             [&](const auto& f) { return f.first == static_cast<long long>(e.tfinger.fingerId); });
      int id;
      if (it != fingers_.end()) {
        id = it->second;
      } else {
        // A move or lift without a known press is dropped, so the sink gets no stray phases.
        if (e.type != SDL_FINGERDOWN) break;
        // Takes the lowest free id. With fingers 1 and 2 down, lifting 1 lets the next finger have
        // 1 again.
        id = 1;  // pointer 0 is the mouse
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
        fingers_.emplace_back(static_cast<long long>(e.tfinger.fingerId), id);
      }
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      // Finger coordinates are fractions of the window: 0.5 in a window 400 wide is x = 200 before
      // the letterbox mapping.
      Vec2 ref = toRef(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
      auto phase = e.type == SDL_FINGERDOWN ? InputSink::Phase::Down
                   : e.type == SDL_FINGERUP ? InputSink::Phase::Up
                                            : InputSink::Phase::Move;
      // The id is released before the sink is called; the local copy still carries it into this
      // last event.
      if (e.type == SDL_FINGERUP) std::erase_if(fingers_, [&](const auto& f) { return f.second == id; });
      sink_->OnPointer(phase, id, ref);
      break;
    }
    default: break;
  }
}

// --- registries -----------------------------------------------------------------

void RenderSystem::AddRenderer(Renderer2D* r) {
  if (r->registryIndex_ >= 0) return;
  // The number is given once and survives disabling, so a renderer that is switched off and on
  // keeps its place among ties.
  if (r->drawSeq_ == 0) r->drawSeq_ = nextDrawSeq_++;
  r->registryIndex_ = static_cast<int>(renderers_.size());
  renderers_.push_back(r);
}

// Removes in constant time by moving the last entry into the gap: taking A from [A, B, C] leaves
// [C, B] with C at index 0. The order of this list therefore means nothing, and DrawFrame sorts
// its own.
void RenderSystem::RemoveRenderer(Renderer2D* r) {
  int i = r->registryIndex_;
  // The pointer comparison also rejects an index that belongs to another system's list.
  if (i < 0 || i >= static_cast<int>(renderers_.size()) || renderers_[i] != r) return;
  renderers_[i] = renderers_.back();
  renderers_[i]->registryIndex_ = i;
  renderers_.pop_back();
  // Must follow the move: when r is itself the last entry, the line that updates the moved entry
  // has just written i back into it.
  r->registryIndex_ = -1;
}

void RenderSystem::AddCamera(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void RenderSystem::RemoveCamera(Camera* c) { std::erase(cameras_, c); }

// The first camera tagged MainCamera wins, else the one added earliest; null when there is none.
Camera* RenderSystem::MainCamera() const {
  for (Camera* c : cameras_)
    if (c->CompareTag("MainCamera")) return c;
  return cameras_.empty() ? nullptr : cameras_.front();
}

int RenderSystem::AddOverlay(int order, Overlay pass) {
  int id = nextOverlayId_++;
  overlays_.push_back({order, id, std::move(pass)});
  // Stable, so passes of equal order run in the order they were added.
  std::stable_sort(overlays_.begin(), overlays_.end(),
                   [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
  return id;
}

void RenderSystem::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](const OverlayEntry& o) { return o.id == id; });
}

// --- frames ---------------------------------------------------------------------

void RenderSystem::DrawFrame(Painter& painter) {
  Camera* cam = MainCamera();
  painter.Clear(cam ? cam->backgroundColor() : Color{0, 0, 0, 1});
  if (cam) {
    CameraView view = cam->view();
    struct Keyed {
      int order;
      float z;
      long long seq;
      Renderer2D* r;
    };
    // Keys are computed once per frame, which spares the sort repeated walks up the parents. The
    // copy also lets a Draw call register renderers without upsetting the loops below.
    std::vector<Keyed> list;
    list.reserve(renderers_.size());
    for (Renderer2D* r : renderers_)
      if (r->isActiveAndEnabled()) list.push_back({r->sortingOrder(), WorldZ(*r->transform()), r->drawSeq(), r});
    std::sort(list.begin(), list.end(), [](const Keyed& a, const Keyed& b) {
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;
      // Sequence numbers are unique within this system, so ties resolve the same way each frame
      // although std::sort is not stable.
      return a.seq < b.seq;
    });
    // Order is the first sort key, so one split is enough: order 9999 is drawn below the overlays,
    // 10000 above them.
    auto aboveUi = std::find_if(list.begin(), list.end(), [](const Keyed& k) { return k.order >= kAboveUiOrder; });
    for (auto it = list.begin(); it != aboveUi; ++it) it->r->Draw(painter, view);
    // A pass may add or remove passes (a canvas built while drawing); copy first.
    auto passes = overlays_;
    for (auto& o : passes) o.pass(painter);
    for (auto it = aboveUi; it != list.end(); ++it) it->r->Draw(painter, view);
    return;
  }
  // Without a camera the world is skipped, but the overlays still appear on black.
  auto passes = overlays_;
  for (auto& o : passes) o.pass(painter);
}

void RenderSystem::DrawFrame(TextureCache& cache, Letterbox view) {
  if (cache.prefetchDue()) {
    // The first frame of a scene: a dry pass finds every new raster, made
    // together on several threads before the real pass draws them.
    cache.BeginCollect();
    // Every Draw and overlay runs one extra time in such a frame, so they must not advance state
    // per call.
    Painter dry(cache, view);
    DrawFrame(dry);
    cache.Prefetch();
  }
  Painter painter(cache, view);
  DrawFrame(painter);
}

// Needs an open window; Render checks for it.
void RenderSystem::DrawWindow() {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(windowRenderer_, &ow, &oh);
  DrawFrame(*windowCache_, Letterbox::Fit(static_cast<float>(ow), static_cast<float>(oh)));
  SDL_RenderPresent(windowRenderer_);
  windowCache_->EndFrame();
}

SDL_Surface* RenderSystem::CaptureWindow() {
  if (!window_) return nullptr;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(windowRenderer_, &ow, &oh);
  DrawFrame(*windowCache_, Letterbox::Fit(static_cast<float>(ow), static_cast<float>(oh)));
  // Read back before presenting, since the back buffer's contents are undefined afterwards. A
  // failed read gives null, yet the frame is still shown.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
  if (shot &&
      SDL_RenderReadPixels(windowRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    SDL_FreeSurface(shot);
    shot = nullptr;
  }
  SDL_RenderPresent(windowRenderer_);
  windowCache_->EndFrame();
  return shot;
}

// Created on first use. After a failure both pointers are null again, so the next call retries.
bool RenderSystem::EnsureOffscreen() {
  if (offRenderer_) return true;
  offSurface_ = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (offSurface_) offRenderer_ = SDL_CreateSoftwareRenderer(offSurface_);
  if (!offRenderer_) {
    Log::Info(std::string("Render: no software renderer: ") + SDL_GetError());
    if (offSurface_) SDL_FreeSurface(offSurface_);
    offSurface_ = nullptr;
    return false;
  }
  offCache_ = std::make_unique<TextureCache>(offRenderer_, true);
  return true;
}

SDL_Surface* RenderSystem::RenderOffscreen() {
  if (!EnsureOffscreen()) return nullptr;
  DrawFrame(*offCache_, Letterbox::Identity());
  // SDL may queue draw commands; flushing puts them into the surface before the caller reads its
  // pixels. The next call overwrites the same surface.
  SDL_RenderFlush(offRenderer_);
  offCache_->EndFrame();
  ++framesDrawn_;
  return offSurface_;
}

bool RenderSystem::Screenshot(const std::string& file, std::string* error) {
  SDL_Surface* s = RenderOffscreen();
  if (!s) {
    if (error) *error = "no software renderer";
    return false;
  }
  // The close is checked too: a full disk shows only when the buffered bytes are flushed.
  SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
  if (!out) {
    if (error) *error = std::string("cannot write ") + file + ": " + SDL_GetError();
    return false;
  }
  // The 0 leaves the stream open, so that the close below can be checked separately.
  bool saved = IMG_SavePNG_RW(s, out, 0) == 0;
  // Saved now because closing may replace SDL's error text.
  std::string why = saved ? "" : IMG_GetError();
  // The close stands first in the condition so that it runs even when saving failed; the earlier
  // error is then kept.
  if (SDL_RWclose(out) != 0 && saved) {
    saved = false;
    why = SDL_GetError();
  }
  if (!saved) {
    if (error) *error = std::string("cannot write ") + file + ": " + why;
    return false;
  }
  return true;
}

void RenderSystem::BeforeSceneChange() {
  // Textures of the scene that goes would otherwise linger for seconds.
  if (windowCache_) windowCache_->DropUnusedAfterNextFrame();
  if (offCache_) offCache_->DropUnusedAfterNextFrame();
}

// Counts images rather than calls: with a visible window and off-screen drawing on, framesDrawn_
// grows by 2.
void RenderSystem::Render() {
  if (window_ && !minimised_) {
    DrawWindow();
    ++framesDrawn_;
  }
  if (offscreenEveryFrame_) RenderOffscreen();
}

}  // namespace eng
