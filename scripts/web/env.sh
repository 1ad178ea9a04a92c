# Sourced by the web scripts: where the browser build keeps its dependencies and
# how Debian's Emscripten is made usable (its own writable cache, Debian's acorn).
GRUMO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
WEB_DEPS=${GRUMO_WEB_DEPS:-$GRUMO_ROOT/build-web-deps}
WEB_PREFIX=$WEB_DEPS/prefix
export NODE_PATH=/usr/share/nodejs
export EM_CONFIG=$WEB_DEPS/emscripten.config

web_write_em_config() {
  mkdir -p "$WEB_DEPS/emcache"
  # Debian's configuration freezes the system cache; libc and friends are
  # built on first use into a cache of our own instead.
  sed -e "s|^FROZEN_CACHE.*|FROZEN_CACHE = False|" /usr/share/emscripten/.emscripten > "$EM_CONFIG.tmp"
  printf "\nCACHE = '$WEB_DEPS/emcache'\n" >> "$EM_CONFIG.tmp"
  mv "$EM_CONFIG.tmp" "$EM_CONFIG"
}
