#pragma once
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/render/Letterbox.h"

namespace eng {

class Engine;
class Camera;
class Painter;
class Renderer2D;
class TextureCache;

// Where pointer input from the window goes (the UI system). Keys go to the
// platform's key state (eng::Input).
class InputSink {
 public:
  enum class Phase { Down, Move, Up };
  virtual ~InputSink() = default;
  // `reference`: reference pixels, origin top-left (may lie in the bars).
  virtual void OnPointer(Phase phase, int pointerId, Vec2 reference) = 0;
};

// Draws the world through the main camera, then the overlay passes (UI
// canvases). Three backends:
//  - none (the default, and headless play): nothing is drawn per frame;
//  - a window: accelerated renderer where available, software otherwise,
//    the 720 x 1280 screen letterboxed into a resizable window;
//  - off-screen: a software renderer on a 720 x 1280 surface, used for
//    screenshots in every mode and, when asked, for every frame (benchmarks).
class RenderSystem : public Subsystem {
 public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem() override;

  struct WindowOptions {
    std::string title = "Grumo";
    int width = 0, height = 0;  // 0: the largest size that fits the display
    bool fullscreen = false;
    bool vsync = true;
  };
  // False (logged) when no display can be reached; the backend stays as it was.
  bool OpenWindow(const WindowOptions& options);
  bool OpenWindow() { return OpenWindow(WindowOptions{}); }
  void CloseWindow();
  bool windowOpen() const { return window_ != nullptr; }
  bool windowAccelerated() const { return windowAccelerated_; }
  SDL_Window* window() const { return window_; }
  void ToggleFullscreen();
  // Where the reference screen sits in the window (identity without one).
  Letterbox windowLetterbox() const;

  // Draws the current frame in the window and reads it back (output pixels,
  // bars included); the caller frees it. Null without a window.
  SDL_Surface* CaptureWindow();

  // Draw every frame off-screen too (benchmarks, tests of per-frame cost).
  void SetOffscreenEveryFrame(bool on) { offscreenEveryFrame_ = on; }
  // Renders the current frame off-screen and returns the surface (owned here).
  SDL_Surface* RenderOffscreen();
  // Renders the current frame off-screen and writes it as PNG.
  bool Screenshot(const std::string& file, std::string* error = nullptr);
  long long framesDrawn() const { return framesDrawn_; }
  TextureCache* offscreenCache() const { return offCache_.get(); }

  // Overlay passes are drawn after the world in ascending order.
  using Overlay = std::function<void(Painter&)>;
  int AddOverlay(int order, Overlay pass);
  // World renderers of this sorting order and above are drawn after the
  // overlays (icons that fly over the windows).
  static constexpr int kAboveUiOrder = 10000;
  void RemoveOverlay(int id);

  void SetInputSink(InputSink* sink) { sink_ = sink; }
  // Sees every window event first (the platform layer's back key).
  std::function<void(const SDL_Event&)> eventHook;

  // Registries kept by the components themselves.
  void AddRenderer(Renderer2D* r);
  void RemoveRenderer(Renderer2D* r);
  void AddCamera(Camera* c);
  void RemoveCamera(Camera* c);
  Camera* MainCamera() const;
  const std::vector<Renderer2D*>& renderers() const { return renderers_; }

  // Draws one whole frame with `painter` (shared by every backend).
  void DrawFrame(Painter& painter);

  void Input() override;
  void Render() override;
  void BeforeSceneChange() override;

 private:
  void HandleEvent(const SDL_Event& e);
  void DrawFrame(TextureCache& cache, Letterbox view);
  bool EnsureOffscreen();
  void DrawWindow();

  Engine& engine_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* windowRenderer_ = nullptr;
  std::unique_ptr<TextureCache> windowCache_;
  bool windowAccelerated_ = false;
  bool minimised_ = false;

  SDL_Surface* offSurface_ = nullptr;
  SDL_Renderer* offRenderer_ = nullptr;
  std::unique_ptr<TextureCache> offCache_;
  bool offscreenEveryFrame_ = false;

  struct OverlayEntry {
    int order, id;
    Overlay pass;
  };
  std::vector<OverlayEntry> overlays_;
  int nextOverlayId_ = 1;
  InputSink* sink_ = nullptr;
  std::vector<std::pair<long long, int>> fingers_;  // SDL finger id -> pointer id

  std::vector<Renderer2D*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Renderer2D*> drawList_;  // reused each frame
  long long nextDrawSeq_ = 1;
  long long framesDrawn_ = 0;
};

}  // namespace eng
