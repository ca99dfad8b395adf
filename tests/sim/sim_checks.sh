#!/usr/bin/env bash
# One end-to-end check of kontorix-sim: sim_checks.sh CHECK SIMULATOR WORKDIR
set -euo pipefail
check=$1
sim=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

case "$check" in
same_seed_same_summary)
    "$sim" --games 300 --seed 7 --check --json >a.json 2>/dev/null
    "$sim" --games 300 --seed 7 --check --json >b.json 2>/dev/null
    cmp a.json b.json || fail "the same seed printed two different summaries"
    "$sim" --games 300 --seed 8 --json >c.json 2>/dev/null
    ! cmp -s a.json c.json || fail "another seed printed the same summary"
    grep -q '"games": 300' a.json || fail "summary lacks the number of games"
    ;;
two_three_four_players)
    for n in 2 3 4; do
        "$sim" --games 200 --seed "$n" --players "$n" --check >out.txt 2>err.txt ||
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
    ;;
dump_after_load)
    "$sim" --games 1 --max-turns 200 --seed 4 --save mid.kxs >/dev/null 2>&1
    "$sim" --load mid.kxs --dump >state.json
    for key in current pot languageBase players fields rules knowledgeBonus insuranceFactor \
        cardValues diceBankLimit piecesHere wealthCap sitOut; do
        grep -q "\"$key\"" state.json || fail "dump lacks $key"
    done
    [ "$(grep -c '"owner"' state.json)" -eq 40 ] || fail "dump lacks fields"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
