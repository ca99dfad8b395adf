#!/usr/bin/env bash
# Builds the Debian package and checks it on a clean Debian 12:
#   1. a release build (no sanitizers) in build-package/ and `cpack` -> kontorix_<version>_<arch>.deb
#   2. the package's fields and files, and lintian's verdict when it is installed
#   3. a fresh `debootstrap` chroot of bookworm (build-package/chroot), where
#      `apt-get install -s ./kontorix_*.deb` must resolve every dependency,
#   4. the package really installed there without recommended packages, and the program started
#      from it under Xvfb: the start picture with its sound, then the board; it ends after the
#      board's first paint and must report no missing file, library or sound; then a picture of
#      the running game is kept in build-package/chroot-board.png.
# Needs root (debootstrap, chroot) and the package mirror of /etc/apt/sources.list*.
# Environment: BUILD_DIR (default build-package), JOBS (2), MIRROR (from the sources lists).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-package}
jobs=${JOBS:-2}
jail=$build/chroot
suite=bookworm

if [[ $(id -u) -ne 0 ]]; then
    echo "package.sh needs root for debootstrap and chroot" >&2
    exit 1
fi
for tool in debootstrap dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null; then
        echo "Installing debootstrap and dpkg-dev"
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap dpkg-dev
        break
    fi
done

# The Debian mirror this machine uses (a deb822 or a one-line source), else Debian's own.
find_mirror() {
    local file uri
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*; do
        [[ -f $file ]] || continue
        uri=$(sed -n -E -e 's/^URIs:[[:space:]]*([^[:space:]]+).*/\1/p' \
            -e 's/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+)[[:space:]]+'"$suite"'[[:space:]].*/\2/p' \
            "$file" | grep -v -e security -e cloud.google -e nodesource | head -n 1)
        if [[ -n $uri ]]; then
            echo "$uri"
            return
        fi
    done
    echo http://deb.debian.org/debian
}
mirror=${MIRROR:-$(find_mirror)}

stage_names=()
stage_seconds=()
report() {
    local status=$?
    unmount_jail
    echo
    echo "Stage times:"
    for i in "${!stage_names[@]}"; do
        printf '  %-22s %5d s\n' "${stage_names[$i]}" "${stage_seconds[$i]}"
    done
    if [[ $status -eq 0 && $finished == 1 ]]; then
        echo "Package built and checked: $deb"
    else
        echo "FAILED (exit status $status)."
    fi
}
stage() {
    local name=$1 since=$SECONDS
    shift
    echo "== $name"
    "$@"
    stage_names+=("$name")
    stage_seconds+=($((SECONDS - since)))
}

unmount_jail() {
    if mountpoint -q "$jail/proc" 2>/dev/null; then
        umount "$jail/proc"
    fi
}
deb=
finished=0
trap report EXIT

configure() {
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # The package takes what the install rules name, so the tests need not be built. Debian keeps
    # games in /usr/games; the program finds /usr/share/kontorix from there as from /usr/bin.
    nice cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKONTORIX_SANITIZE=OFF \
        -DKONTORIX_ASSETS=ON -DKONTORIX_FUZZ=OFF -DCMAKE_INSTALL_PREFIX=/usr \
        -DCMAKE_INSTALL_BINDIR=games -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${launcher[@]}" \
        >/dev/null
}

# The program (which brings its pictures, sounds, icons and manual page), the simulator, and the
# screen grabber of the installation test for a picture of the game in the chroot.
build_program() {
    nice cmake --build "$build" --target kontorix kontorix-sim install_probe -j "$jobs"
}

make_package() {
    rm -f "$build"/kontorix_*.deb
    (cd "$build" && cpack -G DEB)
    deb=$(ls "$build"/kontorix_*.deb)
}

inspect() {
    dpkg-deb --field "$deb" Package Version Architecture Section Maintainer Depends Recommends
    local listing missing=0
    listing=$(dpkg-deb --contents "$deb")
    for file in ./usr/games/kontorix ./usr/share/kontorix/Post.txt ./usr/share/kontorix/Brett1.bmp \
        ./usr/share/kontorix/Timewas.mid ./usr/share/applications/org.kontorix.Kontorix.desktop \
        ./usr/share/metainfo/org.kontorix.Kontorix.metainfo.xml \
        ./usr/share/icons/hicolor/256x256/apps/kontorix.png ./usr/share/man/man6/kontorix.6.gz \
        ./usr/share/doc/kontorix/copyright ./usr/share/doc/kontorix/changelog.gz; do
        if ! grep -q " $file\$" <<<"$listing"; then
            echo "missing from the package: $file" >&2
            missing=1
        fi
    done
    echo "$(grep -c . <<<"$listing") entries, $(du -h "$deb" | cut -f1)"
    return $missing
}

# Debian's package checker, where it is installed: errors fail, warnings are shown.
lint() {
    if command -v lintian >/dev/null; then
        lintian --tag-display-limit 0 "$deb"
    else
        echo "lintian is not installed: left out"
    fi
}

make_chroot() {
    unmount_jail
    # Never delete through a mount into the machine's own folders.
    if grep -q " $jail/" /proc/mounts; then
        echo "something is still mounted below $jail" >&2
        return 1
    fi
    rm -rf "$jail"
    nice debootstrap --variant=minbase "$suite" "$jail" "$mirror" >"$build/debootstrap.log"
    cp /etc/resolv.conf "$jail/etc/resolv.conf"
    printf 'deb %s %s main\ndeb %s %s-updates main\n' "$mirror" "$suite" "$mirror" "$suite" \
        >"$jail/etc/apt/sources.list"
    chroot "$jail" apt-get update -q >/dev/null
    cp "$deb" "$jail/tmp/"
}

# Every dependency of the package resolves on the clean system.
simulate() {
    local out
    if ! out=$(chroot "$jail" apt-get install -s "/tmp/$(basename "$deb")" 2>&1); then
        echo "$out" >&2
        return 1
    fi
    grep -E '^(Inst|Conf) kontorix ' <<<"$out"
    echo "$(grep -c '^Inst ' <<<"$out") packages would be installed"
}

install_in_chroot() {
    chroot "$jail" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "/tmp/$(basename "$deb")" xvfb xauth >"$build/chroot-install.log"
    tail -n 1 "$build/chroot-install.log"
}

start_in_chroot() {
    mount -t proc proc "$jail/proc"
    local config=/tmp/kontorix-config run=(chroot "$jail" env -i PATH=/usr/games:/usr/bin:/bin HOME=/root
        LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=/tmp/runtime
        KONTORIX_CONFIG_DIR=/tmp/kontorix-config)
    mkdir -m 700 "$jail/tmp/runtime"
    "${run[@]}" kontorix --version
    mkdir -p "$jail$config"
    # A first line "Init" makes the start write the defaults without the first-start questions.
    printf 'Init\r\n' >"$jail$config/Kontorix32.ini"
    if ! "${run[@]}" KONTORIX_QUIT_AFTER_FIRST_PAINT=1 timeout 120 \
        xvfb-run -a -s "-screen 0 1280x1024x24" kontorix 2>"$build/chroot-run.err"; then
        cat "$build/chroot-run.err" >&2
        echo "the program from the package failed" >&2
        return 1
    fi
    echo "the program painted its board and ended with status 0"
    if [[ -s $build/chroot-run.err ]]; then
        cat "$build/chroot-run.err"
    fi
    if grep -E "cannot|no data folder|no sound|no music" "$build/chroot-run.err"; then
        echo "the program from the package missed some of its files" >&2
        return 1
    fi
    [[ -s $jail$config/Kontorix32.ini && $(head -c 4 "$jail$config/Kontorix32.ini") != Init ]] || {
        echo "the program wrote no configuration" >&2
        return 1
    }
    # A picture of the running game for a person to look at (not a pass criterion).
    cp "$build/tests/install/install_probe" "$jail/tmp/"
    # shellcheck disable=SC2016 # expanded inside the chroot
    "${run[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" bash -c \
        'kontorix 2>/dev/null & sleep 6; /tmp/install_probe wait "#000000" 0 0 /tmp/board.png; kill $!' \
        >/dev/null
    cp "$jail/tmp/board.png" "$build/chroot-board.png"
    echo "screen of the installed game: $build/chroot-board.png"
    unmount_jail
}

stage configure configure
stage build build_program
stage package make_package
stage inspect inspect
stage lintian lint
stage "debootstrap $suite" make_chroot
stage "apt-get install -s" simulate
stage "install in chroot" install_in_chroot
stage "start under Xvfb" start_in_chroot
finished=1
