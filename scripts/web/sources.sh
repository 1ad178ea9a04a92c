#!/usr/bin/env bash
# Installs what the browser build needs from Debian (Emscripten, the tools that
# unpack source packages, Chromium for its test) and a deb-src entry for
# bookworm so apt-get source can fetch the libraries' sources. Idempotent.
set -euo pipefail

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
update=0
list=/etc/apt/sources.list.d/grumo-deb-src.sources
if ! grep -rqs "^Types:.*deb-src" /etc/apt/sources.list.d/ && ! grep -qs "^deb-src" /etc/apt/sources.list; then
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
    "${as_root[@]}" tee "$list" >/dev/null
  update=1
fi
packages=(emscripten dpkg-dev tcl cmake ninja-build pkg-config python3 chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || [ $update -eq 1 ]; then
  "${as_root[@]}" apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
