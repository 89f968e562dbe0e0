#!/usr/bin/env bash
# The long form of the kill test: the game is killed with SIGKILL at random moments
# of a session that writes the record steadily, KILLS times (1000 unless given), and
# after every kill its store must pass SQLite's integrity check, hold every write the
# game had reported committed, and let the next session start and play on.
# The short form runs in ctest (GameKill.*, 4 kills).
#
#   tools/reliability/kills.sh [KILLS] [SEED]      (needs a debug build: cmake --preset debug)
#   BUILD=build/release tools/reliability/kills.sh  (another build folder)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build/debug}
kills=${1:-1000}
seed=${2:-19}
cmake --build "$build" --target towerpop towerpop_tests >/dev/null
start=$(date +%s)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
set +e
TOWERPOP_KILLS=$kills TOWERPOP_KILL_SEED=$seed "$build/tests/towerpop_tests" --gtest_filter='GameKill.*' >"$log" 2>&1
status=$?
set -e
# The verdict and the figures; the whole log when something failed.
if [ "$status" -eq 0 ]; then grep -E '^(\[  PASSED|[0-9]+ kills)' "$log"; else grep -v '^ALSA' "$log" | tail -80; fi
echo "kills: $kills, seed $seed, $(( $(date +%s) - start )) s, exit $status"
exit "$status"
