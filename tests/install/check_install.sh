#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user of that prefix gets: the
# program, every data file, the menu entry, the icons and the software centre's page (both
# validators), --version and --help without a display, and the installed program started under X
# from the prefix with a fresh configuration folder, answering the first-start questions and
# showing its board and its icon. The board pictures in the prefix are painted over with a marker
# colour before the start, so the marker on the screen proves the pictures came from the prefix;
# a start with the prefix's data folder moved away proves the program has no other to fall back
# on (the build tree's belongs to programs in the build tree only).
# Runs under xvfb-run:
#   check_install.sh BUILD_DIR SOURCE_DIR PROBE VERSION SCREENSHOT
set -uo pipefail

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
probe=$3
version=$4
screenshot=$5

marker='#ff00ff'
app_id=org.kontorix.Kontorix
# The prefix lies outside the build tree, where an installed program really lives.
work=$(mktemp -d /tmp/kontorix-install.XXXXXX)
prefix=$work/prefix
data=$prefix/share/kontorix
program=$prefix/bin/kontorix
pid=

cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The width and height of a PNG file, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    fail "cmake --install failed"
    exit 1
fi

# --- The files -------------------------------------------------------------------------------
[[ -x $program ]] || fail "no program at bin/kontorix"
for file in share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/man/man6/kontorix.6.gz share/doc/kontorix/copyright share/doc/kontorix/changelog.gz; do
    [[ -s $prefix/$file ]] || fail "missing $file"
done
zcat "$prefix/share/man/man6/kontorix.6.gz" 2>/dev/null | grep "Kontorix $version" >/dev/null ||
    fail "the manual page is not a compressed page of version $version"
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kontorix.png
    if [[ ! -s $icon ]]; then
        fail "missing icon ${size}x${size}"
    elif [[ $(png_size "$icon") != "${size}x${size}" ]]; then
        fail "icon ${size}x${size} is $(png_size "$icon")"
    fi
done

# What every game needs, whatever the build produced: questions, mail, a board, a sound, music.
for file in Fragen.kxf Fragen-schwer.kxf Questions.kxf Questions-hard.kxf Post.txt Mail.txt \
    Brett1.bmp Brett2.bmp Feld01.bmp Geld3.wav Wuerfel.wav Timewas.mid; do
    [[ -s $data/$file ]] || fail "missing data file $file"
done
# Every file the program finds in the build tree's data folder, the same in the prefix.
while IFS= read -r -d '' file; do
    name=${file#"$build/data/"}
    if [[ ! -f $data/$name ]]; then
        fail "data file $name is not installed"
    elif ! cmp -s "$file" "$data/$name"; then
        fail "data file $name differs from the build's"
    fi
done < <(find "$build/data" -type f -print0)
# The manual's pages, pictures and style, as they are in the source tree.
if [[ -d $source/data/manual ]]; then
    while IFS= read -r -d '' file; do
        name=${file#"$source/data/manual/"}
        cmp -s "$file" "$data/manual/$name" || fail "manual file $name is not installed"
    done < <(find "$source/data/manual" -type f -print0)
fi

# --- The validators --------------------------------------------------------------------------
desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate rejects the menu entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
# The page, the menu entry and the icon as the software centre puts them together.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" \
    "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo lacks release $version"

# --- Options, also without a display ---------------------------------------------------------
# XDG_DATA_HOME: a game the user left to be continued would ask its question here.
export SDL_AUDIODRIVER=dummy LC_ALL=C XDG_RUNTIME_DIR=$work/runtime XDG_DATA_DIRS=$work/none \
    XDG_DATA_HOME=$work/data-home
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset KONTORIX_DATA_DIR
no_screen=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
out=$("${no_screen[@]}" "$program" --version 2>"$work/version.err")
code=$?
[[ $code == 0 && $out == "Kontorix $version" ]] ||
    fail "--version printed '$out' with status $code: $(cat "$work/version.err")"
out=$("${no_screen[@]}" "$program" --help 2>"$work/help.err")
code=$?
[[ $code == 0 ]] || fail "--help ended with status $code: $(cat "$work/help.err")"
for option in --help --version --layout --no-start-picture; do
    grep -q -- "$option" <<<"$out" || fail "--help does not list $option"
done

# --- Without its data folder the program says so and finds nothing elsewhere ------------------
mkdir -p "$work/empty" "$work/hidden-config"
# A first line "Init" makes the next start write the defaults without the first-start questions.
printf 'Init\r\n' >"$work/hidden-config/Kontorix32.ini"
mv "$data" "$work/data-aside"
(cd "$work/empty" && QT_QPA_PLATFORM=offscreen KONTORIX_CONFIG_DIR=$work/hidden-config \
    KONTORIX_QUIT_AFTER_FIRST_PAINT=1 timeout 60 "$program" --no-start-picture \
    >/dev/null 2>"$work/hidden.err")
code=$?
[[ $code == 0 ]] || fail "without share/kontorix the program ended with status $code"
grep -q "no data folder found" "$work/hidden.err" ||
    fail "without share/kontorix the program did not miss its data: $(cat "$work/hidden.err")"
! grep -q -- "$build" "$work/hidden.err" ||
    fail "the installed program looks into the build tree: $(cat "$work/hidden.err")"
mv "$work/data-aside" "$data"

# --- The installed program on the screen --------------------------------------------------------
while IFS= read -r -d '' picture; do
    "$probe" paint "$picture" "$marker" || fail "cannot paint $picture"
done < <(find "$data" -name 'Brett*.bmp' -print0)
export QT_QPA_PLATFORM=xcb
mkdir -p "$work/cwd"
(cd "$work/cwd" && exec env KONTORIX_CONFIG_DIR="$work/config" "$program" \
    >"$work/program.out" 2>"$work/program.err") &
pid=$!
shown=0
for ((i = 0; i < 150; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
        fail "the installed program ended: $(cat "$work/program.err")"
        break
    fi
    if "$probe" wait "$marker" 50000 0 "$screenshot" >/dev/null; then
        shown=1
        break
    fi
    # The first start asks two questions (a notice, then the language); Return takes the
    # default answer of each. The main window's title ends in " - Kontorix"; the welcome's,
    # "Welcome to Kontorix", does not.
    for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        title=$(xdotool getwindowname "$window" 2>/dev/null)
        if [[ -n $title && $title != *' - Kontorix' ]]; then
            xdotool windowfocus --sync "$window" key Return 2>/dev/null
        fi
    done
    sleep 0.3
done
if [[ $shown == 1 ]]; then
    main=$(xdotool search --onlyvisible --pid "$pid" --name ' - Kontorix$' | head -n 1)
    if [[ -z $main ]]; then
        fail "the board shows but no main window titled '... - Kontorix'"
    # The icons of the prefix, which no desktop searches here.
    else
        # Read whole first: grep -q stops reading early, and pipefail would count xprop's
        # broken pipe as a failure.
        icon=$(xprop -id "$main" _NET_WM_ICON)
        [[ $icon == *'Icon (48 x 48)'* ]] || fail "the main window has no icon: ${icon:0:200}"
    fi
    [[ -s $work/config/Kontorix32.ini ]] || fail "the first start wrote no configuration"
else
    "$probe" wait "$marker" 50000 0 "$screenshot"
    fail "the installed program did not show its board from the prefix's pictures (screen: $screenshot)"
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
if grep -E "cannot read|cannot play|no data folder|no sound" "$work/program.err"; then
    fail "the installed program missed some of its files"
fi

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Installed into a temporary prefix: files, validators, options and the board all fine."
