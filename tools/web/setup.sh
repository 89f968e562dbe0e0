#!/usr/bin/env bash
# Installs what the browser build and its test need: Debian's emscripten, Chromium and fonttools,
# the test driver from npm, and the game's libraries compiled to WebAssembly from Debian's source
# packages (SDL2, SDL2_image, SDL2_ttf with FreeType, SDL2_mixer, GMP, SQLite) into a prefix kept
# outside the clone: $TOWERPOP_WEB_PREFIX, by default ~/.cache/towerpop/web. The prefix is reused
# while the source versions, the compiler and build-libraries.sh are unchanged.
# Idempotent: when everything is present it prints nothing and installs nothing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
driver=$(cd "$here/../../tests/web" && pwd)
prefix=${TOWERPOP_WEB_PREFIX:-$HOME/.cache/towerpop/web}

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

# --- Debian packages -------------------------------------------------------------------------
# dpkg-dev unpacks source packages; tcl generates SQLite's amalgamation; vorbis-tools encodes the
# music for the browser.
packages=(emscripten chromium fonttools vorbis-tools fonts-noto-cjk dpkg-dev tcl xz-utils ninja-build cmake pkg-config)
command -v npm >/dev/null || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# --- source packages need deb-src entries ------------------------------------------------------
# One deb-src entry for every enabled deb entry, with the same URIs, suites and components.
src_list=/etc/apt/sources.list.d/towerpop-deb-src.sources
deb_src_entries() {  # deb822 stanzas, written from both the deb822 and the one-line entries
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$src_list" ] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
         { out = ""; isdeb = 0; off = 0
           for (i = 1; i <= NF; i++) {
             line = $i
             if (line ~ /^#/) continue
             if (line ~ /^Types:/) { if (line ~ /[ \t]deb([ \t]|$)/) isdeb = 1; line = "Types: deb-src" }
             if (line ~ /^Enabled:[ \t]*(no|false)/) off = 1
             out = out line "\n"
           }
           if (isdeb && !off) printf "%s\n", out }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    # deb [options] URI SUITE COMPONENTS...
    awk '$1 == "deb" { i = 2; signed = ""
                       if ($2 ~ /^\[/) {
                         for (; ; i++) { o = $i; gsub(/[][]/, "", o)
                                         if (o ~ /^signed-by=/) signed = substr(o, 11)
                                         if ($i ~ /\]$/) break }
                         i++ }
                       printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
                       for (j = i + 2; j <= NF; j++) printf " %s", $j
                       printf "\n"
                       if (signed != "") printf "Signed-By: %s\n", signed
                       printf "\n" }' "$f"
  done
}
if ! apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then
  echo "web setup: adding deb-src entries beside the deb entries"
  deb_src_entries | "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
fi

# --- the test driver from npm -------------------------------------------------------------------
if [ ! -d "$driver/node_modules/playwright-core" ]; then
  echo "web setup: installing the test driver (npm ci)"
  (cd "$driver" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi

# --- the libraries in WebAssembly ----------------------------------------------------------------
"$here/build-libraries.sh" "$prefix"
