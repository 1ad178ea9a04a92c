#include "engine/platform/GraphicsProbe.h"

#include <SDL2/SDL_syswm.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define GRUMO_PROBE_LINUX 1
#include <dlfcn.h>
#endif

namespace eng::GraphicsProbe {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool Truthy(const std::string& v) { return !v.empty() && v != "0" && v != "false" && v != "no"; }

#ifdef GRUMO_PROBE_LINUX
// Any DRM node: with none, Mesa can only rasterise in software.
bool HasGpuDevice() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string n = e.path().filename().string();
    if (n.rfind("renderD", 0) == 0 || n.rfind("card", 0) == 0) return true;
  }
  return false;
}

#if defined(SDL_VIDEO_DRIVER_X11)
// SDL has libX11 loaded already for the window; ask the server through it
// whether it offers DRI3 or DRI2, without which GLX clients fall back to the
// software rasteriser. nullopt when that cannot be asked.
std::optional<bool> XServerHasDirectRendering(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return std::nullopt;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
  std::optional<bool> result;
  if (query) {
    int op = 0, event = 0, error = 0;
    result = query(info.info.x11.display, "DRI3", &op, &event, &error) ||
             query(info.info.x11.display, "DRI2", &op, &event, &error);
  }
  dlclose(x11);
  return result;
}
#endif
#endif

}  // namespace

Choice FromEnvironment() {
  std::string v = Env("GRUMO_RENDERER");
  if (v == "software") return Choice::Software;
  if (v == "accelerated") return Choice::Accelerated;
  return Choice::Auto;
}

std::optional<std::string> SoftwareGlReason(SDL_Window* window) {
  if (Truthy(Env("LIBGL_ALWAYS_SOFTWARE"))) return "LIBGL_ALWAYS_SOFTWARE is set";
  std::string gallium = Env("GALLIUM_DRIVER");
  if (gallium == "llvmpipe" || gallium == "softpipe" || gallium == "swr") return "GALLIUM_DRIVER is " + gallium;
#ifdef GRUMO_PROBE_LINUX
  if (!HasGpuDevice()) return "no GPU device in /dev/dri";
#if defined(SDL_VIDEO_DRIVER_X11)
  if (auto direct = XServerHasDirectRendering(window); direct && !*direct)
    return "the X server offers no direct rendering (no DRI3 or DRI2)";
#endif
#endif
  (void)window;
  return std::nullopt;
}

}  // namespace eng::GraphicsProbe
