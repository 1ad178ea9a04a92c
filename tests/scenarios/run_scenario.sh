#!/usr/bin/env bash
# Runs one scenario file against the game binary, headless, with a fresh save
# folder. A scenario may hold several runs of the game sharing that folder;
# directives on lines starting with "#>" shape each run:
#   #> run                 start a new run (line numbers count from the line after it)
#   #> args ARGS...        extra command-line arguments of this run
#   #> exit N              expected exit status (default 0)
#   #> stdout TEXT         this run's stdout must contain TEXT, after the previous stdout line's match
#   #> stderr TEXT         this run's stderr must contain TEXT
#   #> nostdout TEXT       this run's stdout must not contain TEXT
#   #> corrupt-save        overwrite the save file with random bytes before this run
#   #> sh COMMAND          run COMMAND in the save folder before this run (damage it in a chosen way,
#                          or leave a file there; the game runs in that folder, $script names the scenario)
set -u
grumo=$1 script=$2 work=$3
# Absolute, so that `#> sh` commands (run in the save folder) can name files beside the scenario.
script=$(cd "$(dirname "$script")" && pwd)/$(basename "$script")
rm -rf "$work" && mkdir -p "$work/save"
run=0
fail() { echo "FAIL $(basename "$script") run $run: $*" >&2; exit 1; }

execute() {
  [ -s "$work/run$run.script" ] || [ -n "${args:-}" ] || return 0
  if [ "$corrupt" = 1 ]; then
    [ -f "$work/save/prefs.sqlite3" ] || fail "no save file to corrupt"
    head -c 4096 /dev/urandom > "$work/save/prefs.sqlite3"
    rm -f "$work/save/prefs.sqlite3-wal" "$work/save/prefs.sqlite3-shm"
  fi
  for c in "${shell_cmds[@]}"; do (cd "$work/save" && eval "$c") || fail "setup command failed: $c"; done
  eval "set -- $args"
  # The game runs in the save folder too: a file a `#> sh` command leaves there is NAME to the script.
  (cd "$work/save" && timeout 240 "$grumo" --headless --save-dir "$work/save" "$@" --script "$work/run$run.script") \
    > "$work/run$run.out" 2> "$work/run$run.err"
  local status=$?
  if [ "$status" != "$want_exit" ]; then
    echo "--- stdout"; cat "$work/run$run.out"; echo "--- stderr"; tail -n 40 "$work/run$run.err"
    fail "exit status $status, expected $want_exit"
  fi
  # In order: each text is looked for after where the one before it matched, so
  # a text cannot pass by matching what an earlier or a later command printed.
  if [ ${#want_out[@]} -gt 0 ]; then
    local missing
    missing=$(printf '%s\n' "${want_out[@]}" | awk -v out="$work/run$run.out" '
      BEGIN { while ((getline l < out) > 0) s = s l "\n"; at = 1 }
      { p = index(substr(s, at), $0); if (p == 0) { print; exit } at += p - 1 + length($0) }')
    [ -z "$missing" ] || { cat "$work/run$run.out"; fail "stdout lacks, after the lines matched before it: $missing"; }
  fi
  for t in "${deny_out[@]}"; do ! grep -qF -- "$t" "$work/run$run.out" || { cat "$work/run$run.out"; fail "stdout has: $t"; }; done
  for t in "${want_err[@]}"; do grep -qF -- "$t" "$work/run$run.err" || { cat "$work/run$run.err"; fail "stderr lacks: $t"; }; done
}

start_run() {
  run=$((run + 1)); args=""; want_exit=0; want_out=(); deny_out=(); want_err=(); corrupt=0; shell_cmds=()
  : > "$work/run$run.script"
}

start_run
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    "#> run"*) execute; start_run ;;
    "#> args "*) args="${line#\#> args }"; printf '%s\n' "$line" >> "$work/run$run.script" ;;
    "#> exit "*) want_exit="${line#\#> exit }"; printf '%s\n' "$line" >> "$work/run$run.script" ;;
    "#> stdout "*) want_out+=("${line#\#> stdout }"); printf '%s\n' "$line" >> "$work/run$run.script" ;;
    "#> nostdout "*) deny_out+=("${line#\#> nostdout }"); printf '%s\n' "$line" >> "$work/run$run.script" ;;
    "#> stderr "*) want_err+=("${line#\#> stderr }"); printf '%s\n' "$line" >> "$work/run$run.script" ;;
    "#> sh "*) shell_cmds+=("${line#\#> sh }"); printf '%s\n' "$line" >> "$work/run$run.script" ;;
    "#> corrupt-save"*) corrupt=1; printf '%s\n' "$line" >> "$work/run$run.script" ;;
    *) printf '%s\n' "$line" >> "$work/run$run.script" ;;
  esac
done < "$script"
execute
echo "ok $(basename "$script"): $run run(s)"
