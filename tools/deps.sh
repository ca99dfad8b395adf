#!/usr/bin/env bash
# Installs the Debian packages the build needs, when some are missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache clang-format
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    # SDL2_mixer plays the MIDI music through FluidSynth (a dependency of its library); the
    # General MIDI sound font it needs is only recommended, and recommends are left out below.
    libsdl2-mixer-dev libsdl2-mixer-2.0-0 timgm6mb-soundfont
    libgtest-dev libgmock-dev
    fonts-noto-color-emoji fonts-dejavu-core fonts-dejavu-extra
    clang libclang-rt-dev
    xvfb xauth xdotool time
    # The installation test checks the menu entry and the software centre's page with these, and
    # the window's icon with xprop.
    desktop-file-utils appstream x11-utils
    # The statistics' charts (Qt Charts finds its OpenGL dependency through the second).
    qt6-charts-dev libqt6opengl6-dev
    # The screen-reader test walks the accessible tree over the accessibility bus.
    at-spi2-core dbus dbus-x11 python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root:  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
