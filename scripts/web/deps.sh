#!/usr/bin/env bash
# Builds every library the browser build links, for wasm, from Debian's own
# source packages (apt-get source), once, into build-web-deps/prefix. A library
# already built (its stamp file exists) is left alone; delete the stamp to redo it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

JOBS=$(nproc)
SRC=$WEB_DEPS/src
STAMPS=$WEB_DEPS/stamps
LOGS=$WEB_DEPS/logs
mkdir -p "$SRC" "$STAMPS" "$LOGS" "$WEB_PREFIX/include" "$WEB_PREFIX/lib"
web_write_em_config

# Only our own prefix is searched: the host's libraries must never leak in.
export PKG_CONFIG_LIBDIR=$WEB_PREFIX/lib/pkgconfig
unset PKG_CONFIG_PATH
CONF=(--host=wasm32-unknown-emscripten --prefix="$WEB_PREFIX" --disable-shared --enable-static)
CMAKE_WEB=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX")

# The unpacked source folder of a Debian source package, fetched on first use.
source_dir() {
  local pkg=$1
  local dir
  dir=$(find "$SRC" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n1)
  if [ -z "$dir" ]; then
    (cd "$SRC" && apt-get source -qq "$pkg" >"$LOGS/fetch-$pkg.log" 2>&1) ||
      { echo "apt-get source $pkg failed; see $LOGS/fetch-$pkg.log" >&2; return 1; }
    dir=$(find "$SRC" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n1)
  fi
  echo "$dir"
}

# Runs one build step with its output in a log; on failure the log's tail is shown.
step() {
  local name=$1
  shift
  [ -e "$STAMPS/$name" ] && return 0
  echo "web deps: building $name (log: $LOGS/$name.log)"
  local t0=$SECONDS
  if ! ("$@") >"$LOGS/$name.log" 2>&1; then
    echo "web deps: $name failed:" >&2
    tail -n 30 "$LOGS/$name.log" >&2
    return 1
  fi
  echo "web deps: $name done in $((SECONDS - t0)) s"
  touch "$STAMPS/$name"
}

build_sdl2() {
  local d
  d=$(source_dir libsdl2)
  rm -rf "$d/build-wasm" && mkdir "$d/build-wasm" && cd "$d/build-wasm"
  emconfigure ../configure "${CONF[@]}" --disable-assembly --disable-threads --disable-cpuinfo CFLAGS=-O2
  emmake make -j"$JOBS"
  emmake make install
}

# The SDL helper libraries ship their CMake build (Debian's sources carry no
# generated configure scripts); SDL2 itself is found through its installed config.
build_cmake_lib() {
  local pkg=$1
  shift
  local d
  d=$(source_dir "$pkg")
  rm -rf "$d/build-wasm"
  emcmake cmake -S "$d" -B "$d/build-wasm" "${CMAKE_WEB[@]}" -DSDL2_DIR="$WEB_PREFIX/lib/cmake/SDL2" "$@"
  cmake --build "$d/build-wasm" -j"$JOBS"
  cmake --install "$d/build-wasm"
}

build_freetype() {
  local d
  d=$(source_dir freetype)
  rm -rf "$d/build-wasm"
  emcmake cmake -S "$d" -B "$d/build-wasm" "${CMAKE_WEB[@]}" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --build "$d/build-wasm" -j"$JOBS"
  cmake --install "$d/build-wasm"
}

build_box2d() {
  local d
  d=$(source_dir box2d)
  rm -rf "$d/build-wasm"
  emcmake cmake -S "$d" -B "$d/build-wasm" "${CMAKE_WEB[@]}" -DBOX2D_BUILD_UNIT_TESTS=OFF \
    -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  cmake --build "$d/build-wasm" -j"$JOBS"
  cmake --install "$d/build-wasm"
}

# Debian ships SQLite's source tree; its amalgamation is generated natively,
# then compiled for wasm without threads.
build_sqlite() {
  local d
  d=$(source_dir sqlite3)
  rm -rf "$d/build-native" && mkdir "$d/build-native" && cd "$d/build-native"
  ../configure --disable-tcl
  make sqlite3.c
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o
  emar rcs "$WEB_PREFIX/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$WEB_PREFIX/include/"
}

build_headers() {
  local json fmt cli
  json=$(source_dir nlohmann-json3)
  fmt=$(source_dir fmtlib)
  cli=$(source_dir cli11)
  cp -r "$json/single_include/nlohmann" "$WEB_PREFIX/include/"
  cp -r "$fmt/include/fmt" "$WEB_PREFIX/include/"
  cp -r "$cli/include/CLI" "$WEB_PREFIX/include/"
}

# Emscripten builds its C and C++ libraries into the cache on first use; done
# once here, before the parallel builds, which would otherwise race to do it.
warm_cache() {
  local d
  d=$(mktemp -d)
  printf 'int main(void) { return 0; }\n' >"$d/c.c"
  printf '#include <string>\nint main() { try { throw std::string("x"); } catch (...) {} }\n' >"$d/cpp.cpp"
  emcc -O2 "$d/c.c" -o "$d/c.js"
  em++ -O2 -fexceptions "$d/cpp.cpp" -o "$d/cpp.js"
  rm -rf "$d"
}

t0=$SECONDS
step emcache warm_cache
# SDL2's configure is most of the time: it runs beside the independent ones.
step sdl2 build_sdl2 &
sdl=$!
step freetype build_freetype
step box2d build_box2d
step sqlite build_sqlite
step headers build_headers
wait $sdl
step sdl2_image build_cmake_lib libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON &
img=$!
step sdl2_ttf build_cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF &
ttf=$!
step sdl2_mixer build_cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
wait $img
wait $ttf
echo "web deps: ready in $WEB_PREFIX ($((SECONDS - t0)) s)"
