#!/usr/bin/env bash
# Installs what the fuzz preset needs beyond the game's own packages: clang and
# libFuzzer's runtime (Debian's clang 14). The normal build and ctest need neither:
# there the fuzz targets are plain programs that replay their corpora.
set -euo pipefail
exec "$(dirname "$0")/../setup.sh" clang libclang-rt-14-dev
