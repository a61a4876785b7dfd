#!/usr/bin/env bash
# Checks the command line of the morvane executable given as $1.
set -u
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

expect() {  # expect <exit code> <what> -- args...
  local want=$1 what=$2
  shift 3
  "$bin" "$@" >"$tmp/out" 2>"$tmp/err"
  local got=$?
  if [[ $got -ne $want ]]; then
    echo "FAIL $what: exit $got, wanted $want"; cat "$tmp/out" "$tmp/err"; fail=1
  fi
}

one_line_error() {  # the last run printed exactly one line on stderr naming $1
  if [[ $(wc -l <"$tmp/err") -ne 1 ]] || ! grep -q -- "$1" "$tmp/err"; then
    echo "FAIL error for $1 is not one line naming it:"; cat "$tmp/err"; fail=1
  fi
}

expect 0 "headless run" -- --headless --frames 3 --seed 9 --data-dir "$tmp/data"
grep -q "ran 3 frames" "$tmp/out" || { echo "FAIL headless run output"; cat "$tmp/out"; fail=1; }
expect 0 "headless screenshot" -- --headless --scene Sample --frames 2 --data-dir "$tmp/data" --screenshot "$tmp/shot.png"
[[ -s "$tmp/shot.png" ]] || { echo "FAIL screenshot not written"; fail=1; }
expect 2 "screenshot needs headless" -- --frames 2 --data-dir "$tmp/data" --screenshot "$tmp/shot.png"
one_line_error "screenshot"
# With no display the window mode says so and points to the headless mode.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --data-dir "$tmp/data" >"$tmp/out" 2>"$tmp/err"
got=$?
if [[ $got -ne 1 ]] || ! grep -q "cannot open a window" "$tmp/err" || ! grep -q -- "--headless" "$tmp/err"; then
  echo "FAIL no display: exit $got"; cat "$tmp/err"; fail=1
fi
expect 0 "help" -- --help
grep -q -- "--data-dir" "$tmp/out" || { echo "FAIL help lists --data-dir"; fail=1; }
expect 0 "version" -- --version
grep -q "morvane" "$tmp/out" || { echo "FAIL version"; fail=1; }
expect 2 "frames not a number" -- --headless --frames abc --data-dir "$tmp/data"
one_line_error "frames"
expect 2 "frames zero" -- --headless --frames 0 --data-dir "$tmp/data"
one_line_error "frames"
expect 2 "seed negative" -- --headless --seed -4 --data-dir "$tmp/data"
one_line_error "seed"
expect 2 "unknown option" -- --speed 3
one_line_error "speed"
touch "$tmp/plainfile"
expect 2 "data dir is a file" -- --headless --frames 1 --data-dir "$tmp/plainfile"
one_line_error "data-dir"
exit $fail
