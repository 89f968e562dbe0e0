#!/usr/bin/env bash
# The soaks, each one scenario script played by the game:
#   idle   COUNT simulated days (30 unless given) of a tower on the main screen: a minute
#          of play and a purchase, the app losing and regaining focus around eight hours
#          away, the wall clock set back an hour every fourth day, a restart with the
#          offline offer declined every third day;
#   puzzle COUNT puzzle games (1000 unless given) back to back: the countdown, 45 seconds
#          of popping groups and shaking the board, the result, a retry; the memory is
#          printed after the first game and after the last.
# The game must end the script with every expectation held and, under the asan preset
# (the default here), with no sanitizer report and no leak. ctest runs two days and
# two games on the debug build (soak.idle_short, soak.puzzle_short).
#
#   tools/reliability/soak.sh idle|puzzle [COUNT] [GAME]     GAME: a towerpop binary
set -euo pipefail
cd "$(dirname "$0")/../.."
mode=${1:-idle}
game=${3:-}
case $mode in
  idle) count=${2:-30} ;;
  puzzle) count=${2:-1000} ;;
  *) echo "soak: idle or puzzle, not \"$mode\"" >&2; exit 2 ;;
esac
if [ -z "$game" ]; then
  # the game and the sounds it plays, which the build renders
  cmake --preset asan >/dev/null && cmake --build --preset asan --target towerpop towerpop_sounds >/dev/null
  game=build/asan/towerpop
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$work/soak.scenario

enter_main() {
  printf 'wait 2.5\ntap Canvas/4_Btn\nwait 1\nexpect scene Main\n'
}

idle_script() {
  printf 'record set View_Prologue int 1\nrecord set View_Tutorial_Main int 1\nrecord set Player_CurrentFloor int 3\n'
  printf 'record set Coin string 1000000\n'
  enter_main
  for day in $(seq 1 "$count"); do
    printf '# day %d\nlet before record Coin\nwait 60\nexpect record Coin > $before\n' "$day"
    printf 'tap Canvas/0_Main/Tower/3_BuildingAddons/2_Floor/0_LvBoard\nfocus off\nclock +28800\nfocus on\nwait 2\n'
    if [ $((day % 4)) -eq 2 ]; then printf 'clock -3600\nwait 5\n'; fi
    if [ $((day % 3)) -eq 0 ]; then
      printf 'restart +43200\n'
      enter_main
      # the offline offer as the main screen opens after the time away, declined
      printf 'expect active __Mgr_Popup/Popup_Ad/3_Msg true\ntap __Mgr_Popup/Popup_Ad/5_No\n'
    fi
    printf 'expect record FloorLv002 >= 2\n'
  done
}

puzzle_script() {
  printf 'record set View_Prologue int 1\nrecord set View_Tutorial_Main int 1\n'
  printf 'record set View_Tutorial_Game int 1\n'
  enter_main
  printf 'tap UI/1_Buttons/0_Game\n'
  for n in $(seq 1 "$count"); do
    printf '# game %d\nwait 0.5\nexpect scene MainGame\nlet before record Coin\nwait 4.9\n' "$n"
    printf 'expect puzzle-state PLAY\n'
    for _ in $(seq 1 14); do printf 'tap-group 4 0.6\ntap Canvas/0_Btn_Shake\nwait 0.5\n'; done
    printf 'wait 20\nexpect puzzle-state OVER\nexpect record Coin > $before\n'
    if [ "$n" -eq 1 ] || [ "$n" -eq "$count" ]; then printf 'print memory\n'; fi
    printf 'tap Canvas/6_Mgr_GameOver/2_Popup/11_Retry\n'
  done
}

"${mode}_script" >"$script"
# Leaks are checked even where the caller's options turned them off.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
start=$(date +%s)
set +e
"$game" --headless --seed 1 --data-dir "$work/data" --script "$script" 2>&1 | grep -v '^\[info\]\|^ALSA'
status=${PIPESTATUS[0]}
set -e
echo "soak: $mode, $count, $(($(date +%s) - start)) s, exit $status"
exit "$status"
