#pragma once
#include <SDL2/SDL.h>

#include <optional>
#include <string>

namespace eng {

// Which kind of renderer a window should get. On a machine whose only OpenGL
// is a software rasteriser (Mesa's llvmpipe or softpipe: virtual displays, no
// GPU driver) SDL's software renderer draws the same frames for a fraction of
// the memory, so that is taken there; a real GPU keeps the accelerated one.
namespace GraphicsProbe {

enum class Choice { Auto, Software, Accelerated };

// GRUMO_RENDERER=software or =accelerated forces a kind; anything else, or
// nothing, leaves it to Auto.
Choice FromEnvironment();

// Why the window's OpenGL would be a software one, or nullopt when a GPU can
// be expected. Decided without opening OpenGL: opening it is what loads the
// software rasteriser and its compiler (some 85 MB). Looks at the Mesa
// switches (LIBGL_ALWAYS_SOFTWARE, GALLIUM_DRIVER), the GPU device nodes and,
// on X11, whether the server offers direct rendering at all (Xvfb does not).
std::optional<std::string> SoftwareGlReason(SDL_Window* window);

}  // namespace GraphicsProbe
}  // namespace eng
