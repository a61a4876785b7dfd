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
  timeout 60 "$bin" "$@" >"$tmp/out" 2>"$tmp/err"
  local got=$?
  if [[ $got -ne $want ]]; then
    echo "FAIL $what: exit $got, wanted $want"; cat "$tmp/out" "$tmp/err"; fail=1
  fi
}

one_line_error() {  # the last run printed exactly one line on stderr holding $1
  if [[ $(wc -l <"$tmp/err") -ne 1 ]] || ! grep -qF -- "$1" "$tmp/err"; then
    echo "FAIL error is not one line holding '$1':"; cat "$tmp/err"; fail=1
  fi
}

expect 0 "headless run" -- --headless --frames 3 --seed 9 --data-dir "$tmp/data"
grep -q "ran 3 frames" "$tmp/out" || { echo "FAIL headless run output"; cat "$tmp/out"; fail=1; }
# The lobby logs as it starts: those lines go to stderr, stdout keeps the run's summary.
grep -q "\[info\]" "$tmp/err" || { echo "FAIL no log line on stderr"; cat "$tmp/err"; fail=1; }
if grep -q "\[info\]\|\[warning\]\|\[error\]" "$tmp/out"; then echo "FAIL log lines on stdout"; cat "$tmp/out"; fail=1; fi
expect 0 "headless screenshot" -- --headless --scene Sample --frames 2 --data-dir "$tmp/data" --screenshot "$tmp/shot.png"
[[ -s "$tmp/shot.png" ]] || { echo "FAIL screenshot not written"; fail=1; }
expect 0 "screenshot name in capitals" -- --headless --scene Sample --frames 1 --data-dir "$tmp/data" --screenshot "$tmp/SHOT.PNG"
[[ -s "$tmp/SHOT.PNG" ]] || { echo "FAIL capital .PNG screenshot not written"; fail=1; }
# With no display the window mode says so and points to the headless mode.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$bin" --data-dir "$tmp/data" >"$tmp/out" 2>"$tmp/err"
got=$?
if [[ $got -ne 1 ]] || ! grep -q "cannot open a window" "$tmp/err" || ! grep -q -- "--headless" "$tmp/err"; then
  echo "FAIL no display: exit $got"; cat "$tmp/err"; fail=1
fi
expect 0 "help" -- --help
grep -q -- "--data-dir" "$tmp/out" || { echo "FAIL help lists --data-dir"; fail=1; }
expect 0 "version" -- --version
grep -q "morvane" "$tmp/out" || { echo "FAIL version"; fail=1; }

# Bad command lines: exit code | what the one line on stderr holds | arguments.
# Each run also gets --data-dir; none may write a screenshot.
touch "$tmp/plainfile"
bad_lines=(
  "2|--frames: a whole number from 1 to|--headless --frames abc"
  "2|--frames: a whole number from 1 to|--headless --frames 1.5"
  "2|--frames: 0 is out of range|--headless --frames 0"
  "2|--seed: a whole number from 0 to 9223372036854775807 is expected, not 'abc'|--headless --seed abc"
  "2|--seed: -4 is out of range|--headless --seed -4"
  "2|--seed: 99999999999999999999 is out of range|--headless --seed 99999999999999999999"
  "2|--scene: no scene 'Nope'; the scenes are|--headless --frames 1 --scene Nope"
  "2|--scene: no scene 'Nope'; the scenes are|--frames 1 --scene Nope"
  "2|--screenshot: the file name must end in .png, not '$tmp/shot.jpg'|--headless --frames 1 --screenshot $tmp/shot.jpg"
  "2|--screenshot: the file name must end in .png|--headless --frames 1 --screenshot $tmp/png"
  "2|--screenshot: only with --headless|--frames 2 --screenshot $tmp/shot.png"
  "2|--store|--headless --store maybe"
  "2|--speed|--speed 3"
  "2|--level: only with --scene Game|--headless --frames 1 --level 3"
  "2|--level: a whole number from 1 to 999|--headless --scene Game --level x"
  "2|--level: 0 is out of range|--headless --scene Game --level 0"
  "2|--bot: only with --headless|--scene Game --level 1 --bot"
  "2|--bot: only with --scene Game|--headless --level 1 --bot"
  "2|--bot: the level to play is missing (--level N)|--headless --scene Game --bot"
  "2|--level: 0 is out of range|--headless --scene Game --level 0 --bot"
  "2|--bot: not with --buy|--headless --scene Game --level 1 --bot --buy 0"
)
for row in "${bad_lines[@]}"; do
  IFS='|' read -r code fragment args <<<"$row"
  # shellcheck disable=SC2086  # the arguments are words on purpose
  expect "$code" "$args" -- $args --data-dir "$tmp/data"
  one_line_error "$fragment"
done
[[ -e "$tmp/shot.jpg" || -e "$tmp/png" ]] && { echo "FAIL a refused screenshot was written"; fail=1; }
# A level straight from start-up, through the lobby; an unknown one is refused once the tables are read.
expect 0 "level from start-up" -- --headless --scene Game --level 2 --frames 150 --data-dir "$tmp/level"
grep -q -- "--level 2: opening stage 111002" "$tmp/err" || { echo "FAIL --level 2 did not open its stage"; cat "$tmp/err"; fail=1; }
expect 2 "unknown level" -- --headless --scene Game --level 998 --frames 300 --data-dir "$tmp/level"
grep -q -- "--level 998: there is no such level" "$tmp/err" || { echo "FAIL --level 998 not named"; cat "$tmp/err"; fail=1; }
# A bot plays level 1 to its end: one line on stdout, the same for the same seed, and no save.
expect 0 "bot" -- --headless --scene Game --level 1 --seed 5 --bot --data-dir "$tmp/bot"
if ! grep -qE '^level 1: (win|loss), score [0-9]+, [0-9]+ frames, [0-9]+\.[0-9]{2} s$' "$tmp/out" || [[ $(wc -l <"$tmp/out") -ne 1 ]]; then
  echo "FAIL bot line:"; cat "$tmp/out"; fail=1
fi
cp "$tmp/out" "$tmp/bot-first"
expect 0 "bot again" -- --headless --scene Game --level 1 --seed 5 --bot --data-dir "$tmp/bot"
cmp -s "$tmp/out" "$tmp/bot-first" || { echo "FAIL bot lines differ:"; cat "$tmp/bot-first" "$tmp/out"; fail=1; }
[[ -e "$tmp/bot" ]] && { echo "FAIL the bot wrote into its data folder"; fail=1; }
expect 2 "bot on an unknown level" -- --headless --scene Game --level 998 --bot --data-dir "$tmp/bot"
grep -q -- "--level 998: there is no such level" "$tmp/err" || { echo "FAIL bot --level 998 not named"; cat "$tmp/err"; fail=1; }
[[ -s "$tmp/out" ]] && { echo "FAIL bot on an unknown level printed a line"; cat "$tmp/out"; fail=1; }
# The scene list names what there is, so the player can pick one.
expect 2 "unknown scene lists the scenes" -- --headless --scene Nope --data-dir "$tmp/data"
one_line_error "Sample"
expect 2 "data dir is a file" -- --headless --frames 1 --data-dir "$tmp/plainfile"
one_line_error "data-dir"
# A purchase scripted end to end: diamonds from the sandbox store, then each exchange, on one save.
shop="$tmp/shop"
for code in 0 4 5 6; do
  expect 0 "buy $code" -- --headless --data-dir "$shop" --store approve --buy $code
  grep -q "shop entry $code: bought" "$tmp/out" || { echo "FAIL buy $code:"; cat "$tmp/out"; fail=1; }
done
grep -q '"unconfirmed": \[\]' "$shop/store-sandbox.json" || { echo "FAIL the store holds an unconfirmed purchase"; fail=1; }
expect 1 "declined buy" -- --headless --data-dir "$shop" --store decline --buy 1
grep -q "shop entry 1: not bought (Cancel)" "$tmp/out" || { echo "FAIL declined buy:"; cat "$tmp/out"; fail=1; }
expect 2 "buy not a number" -- --headless --data-dir "$shop" --buy x
one_line_error "buy"
expect 2 "buy needs headless" -- --data-dir "$shop" --buy 0
one_line_error "buy"
# The save at quit cannot be written (its temporary file's name is taken by a folder).
mkdir -p "$tmp/nosave/braskleth016.dat.tmp"
expect 1 "quit save fails" -- --headless --frames 3 --data-dir "$tmp/nosave"
cat "$tmp/out" "$tmp/err" | grep -q "not saved at quit" || { echo "FAIL quit save error:"; cat "$tmp/err"; fail=1; }
exit $fail
