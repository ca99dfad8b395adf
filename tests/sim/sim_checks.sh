#!/usr/bin/env bash
# One end-to-end check of kontorix-sim: sim_checks.sh CHECK SIMULATOR WORKDIR
set -euo pipefail
check=$1
sim=$2
work=$3
expected=$(cd "$(dirname "$0")" && pwd)/expected
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

case "$check" in
same_seed_same_summary)
    "$sim" --games 50 --seed 7 --check --json >a.json 2>/dev/null
    "$sim" --games 50 --seed 7 --check --json >b.json 2>/dev/null
    cmp a.json b.json || fail "the same seed printed two different summaries"
    "$sim" --games 50 --seed 8 --json >c.json 2>/dev/null
    ! cmp -s a.json c.json || fail "another seed printed the same summary"
    grep -q '"games": 50' a.json || fail "summary lacks the number of games"
    ;;
seed7_summary)
    # The stored summary of seed 7. Any change in how the computer players or the rules play
    # changes it: when that change is meant, regenerate it from the source folder with
    #   build/tools/sim/kontorix-sim --games 50 --seed 7 --check --json >tests/sim/expected/seed7.json
    # and say in the commit why the figures moved.
    "$sim" --games 50 --seed 7 --check --json >seed7.json 2>err.txt ||
        fail "seed 7: $(cat err.txt)"
    if ! cmp -s "$expected/seed7.json" seed7.json; then
        diff <(tr ',' '\n' <"$expected/seed7.json") <(tr ',' '\n' <seed7.json) >&2 || true
        fail "the summary of seed 7 differs from tests/sim/expected/seed7.json (see above)"
    fi
    ;;
log_accounts_for_money)
    # Every event of 50 games in the log, which accounts for every change of each player's cash
    # and wealth turn by turn (--check), and which leaves the games as they were: the summary is
    # the stored one of seed 7. Longer runs: --games 1000 with other seeds.
    "$sim" --games 50 --seed 7 --check --json --log log.jsonl >seed7.json 2>err.txt ||
        fail "$(cat err.txt)"
    cmp -s "$expected/seed7.json" seed7.json || fail "the log changed the games of seed 7"
    [[ $(grep -c '' log.jsonl) -gt 1000 ]] || fail "the log is nearly empty"
    # Selling a shop back to the bank is a person's choice alone; the models' tests log it.
    for kind in $("$sim" --log-kinds); do
        [[ $kind == shop_sold ]] && continue
        grep -q "\"kind\": \"$kind\"" log.jsonl || fail "no $kind event in 50 games"
    done
    if command -v python3 >/dev/null; then
        python3 -c 'import json, sys; [json.loads(line) for line in open(sys.argv[1])]' log.jsonl ||
            fail "a line of the log is not JSON"
    fi
    "$sim" --games 1 --log /nonexistent/dir/log.jsonl >/dev/null 2>err.txt &&
        fail "an unwritable log was not refused"
    grep -q "cannot write /nonexistent/dir/log.jsonl" err.txt || fail "no message for the log: $(cat err.txt)"
    ;;
two_three_four_players)
    for n in 2 3 4; do
        "$sim" --games 50 --seed "$n" --players "$n" --check >out.txt 2>err.txt ||
            fail "$n players: $(cat err.txt)"
        grep -q "$n players" out.txt || fail "$n players not reported"
    done
    ;;
saved_game_round_trip)
    "$sim" --games 1 --max-turns 400 --seed 11 --save mid.kxs >/dev/null 2>&1
    [ "$(wc -l <mid.kxs)" -eq 986 ] || fail "a saved game has $(wc -l <mid.kxs) lines"
    "$sim" --load mid.kxs --save again.kxs --games 0 || fail "could not read back mid.kxs"
    cmp mid.kxs again.kxs || fail "a loaded and saved game changed its bytes"
    "$sim" --load mid.kxs --games 2 --check >/dev/null 2>err.txt ||
        fail "playing on from a loaded game: $(cat err.txt)"
    ;;
unreadable_files)
    if "$sim" --load missing.kxs --games 1 >/dev/null 2>err.txt; then
        fail "a missing saved game was accepted"
    fi
    grep -q "cannot read missing.kxs" err.txt || fail "no message for a missing saved game"
    if "$sim" --config-dir no-such-folder --games 1 >/dev/null 2>err.txt; then
        fail "a missing configuration was accepted"
    fi
    grep -q "Kontorix32.ini" err.txt || fail "no message for a missing configuration"
    # Refused with the reason, never aborted or held: a folder, a pipe, a file cut off.
    mkdir folder.kxs
    mkfifo pipe.kxs
    "$sim" --games 1 --seed 3 --max-turns 20 --save cut.kxs >/dev/null 2>&1
    head -n 500 cut.kxs >cut500.kxs
    { head -n 600 cut.kxs; printf 12; } >cutbytes.kxs
    for file in folder.kxs pipe.kxs cut500.kxs cutbytes.kxs; do
        code=0
        timeout 20 "$sim" --load "$file" --games 1 >/dev/null 2>err.txt || code=$?
        [ "$code" -eq 1 ] || fail "$file: exit $code, not a refusal: $(cat err.txt)"
        grep -q "cannot read $file (.*):" err.txt || fail "$file: no reason: $(cat err.txt)"
    done
    grep -q "(line .* is cut off" err.txt || fail "a cut line not named: $(cat err.txt)"
    ;;
start_in_debt)
    # Every player starts 10,000 in debt: the start bonus lessens the debt and wins nothing.
    mkdir config
    cp "$(dirname "$expected")/../../fuzz/corpus/konfiguration/startcash-minus10000.ini" \
        config/Kontorix32.ini
    "$sim" --config-dir config --games 20 --seed 1 --check >debt.txt 2>err.txt ||
        fail "start in debt: $(cat err.txt)"
    grep -q "finished by wealth cap: *0$" debt.txt || fail "a debtor won: $(cat debt.txt)"
    ;;
help)
    "$sim" --help >usage.txt 2>err.txt || fail "--help failed"
    grep -q "^usage: kontorix-sim" usage.txt || fail "--help printed no usage"
    [ ! -s err.txt ] || fail "--help complained: $(cat err.txt)"
    ;;
dump_after_load)
    "$sim" --games 1 --max-turns 200 --seed 4 --save mid.kxs >/dev/null 2>&1
    "$sim" --load mid.kxs --dump >state.json
    for key in current pot languageBase nextDraw players fields disasters rules settings engine \
        reasons knowledgeBonus insuranceFactor gameStarted \
        cardValues diceBankLimit piecesHere wealthCap sitOut; do
        grep -q "\"$key\"" state.json || fail "dump lacks $key"
    done
    [ "$(grep -c '"owner"' state.json)" -eq 40 ] || fail "dump lacks fields"
    ;;
levels_per_seat)
    # Every seat a computer of its level; rotated, each level sits at every seat in turn.
    "$sim" --games 8 --seed 5 --levels easy,strong,normal,easy --rotate --think-ms 2 --check \
        --json >levels.json 2>err.txt || fail "levels: $(cat err.txt)"
    grep -q '"easy": {"seats": 16,' levels.json || fail "easy did not sit twice per game"
    grep -q '"strong": {"seats": 8,' levels.json || fail "strong did not sit once per game"
    grep -q '"normal": {"seats": 8,' levels.json || fail "normal did not sit once per game"
    grep -q '"avoidableBankruptcies": 0, .*"avoidableBankruptcies": 0, .*"avoidableBankruptcies": 0' \
        levels.json || fail "an avoidable bankruptcy"
    if "$sim" --games 1 --levels easy,clever >/dev/null 2>err.txt; then
        fail "an unknown level was accepted"
    fi
    if "$sim" --games 1 --levels strong,normal --players 3 >/dev/null 2>err.txt; then
        fail "three seats with two levels were accepted"
    fi
    ;;
*)
    fail "unknown check $check"
    ;;
esac
