#!/usr/bin/env bash
# Installs what the fuzz preset needs beyond tools/setup.sh: clang and libFuzzer's
# runtime (Debian's clang 14). The normal build and ctest need neither: there the fuzz
# targets are plain programs that replay their corpora.
# Idempotent: when everything is present it prints nothing and installs nothing.
set -euo pipefail
"$(dirname "$0")/../setup.sh"
packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "fuzz setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
