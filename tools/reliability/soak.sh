#!/usr/bin/env bash
# The idle soak: DAYS simulated days (30 unless given) of a tower on the main screen,
# played by one scenario script: a minute of play and a purchase, the app losing and
# regaining focus around eight hours away, the wall clock set back an hour now and
# then, and a restart every third day. The game must end the script with every
# expectation held and, under the asan preset (the default here), no sanitizer report
# and no leak. ctest runs two days on the debug build (soak.idle_short).
#
#   tools/reliability/soak.sh [DAYS] [GAME]     GAME: the towerpop binary (build/asan/towerpop)
set -euo pipefail
cd "$(dirname "$0")/../.."
days=${1:-30}
game=${2:-}
if [ -z "$game" ]; then
  cmake --preset asan >/dev/null && cmake --build --preset asan --target towerpop >/dev/null
  game=build/asan/towerpop
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$work/soak.scenario

enter_main() {
  printf 'wait 2.5\ntap Canvas/4_Btn\nwait 1\nexpect scene Main\n'
}
{
  printf 'record set View_Prologue int 1\nrecord set Player_CurrentFloor int 3\n'
  printf 'record set Coin string 1000000\n'
  enter_main
  for day in $(seq 1 "$days"); do
    printf '# day %d\nlet before record Coin\nwait 60\nexpect record Coin > $before\n' "$day"
    printf 'tap Canvas/Tower/2_Floor/0_LvBoard\nfocus off\nclock +28800\nfocus on\nwait 2\n'
    if [ $((day % 4)) -eq 2 ]; then printf 'clock -3600\nwait 5\n'; fi
    if [ $((day % 3)) -eq 0 ]; then
      printf 'restart +43200\n'
      enter_main
      # the offline offer as the main screen opens after the time away, declined
      printf 'expect active __Mgr_Popup/Popup_Ad/3_Msg true\ntap __Mgr_Popup/Popup_Ad/5_No\n'
    fi
    printf 'expect record FloorLv002 >= %d\n' 2
  done
} >"$script"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
start=$(date +%s)
set +e
"$game" --headless --seed 1 --data-dir "$work/data" --script "$script"
status=$?
set -e
echo "soak: $days simulated days, $(( $(date +%s) - start )) s, exit $status"
exit $status
