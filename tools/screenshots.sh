#!/usr/bin/env bash
# Makes the manual's pictures from the real program: builds the picture maker in build-shots (a
# plain optimised build of its own) and runs it under a virtual X server once per language,
# writing data/manual/de/img/*.png and data/manual/en/img/*.png. The game, names, seed and dates
# are fixed, so a second run draws the same pictures. pngquant and optipng (Debian packages of
# those names) make the files small when they are installed.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-shots
jobs=${JOBS:-2}

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKONTORIX_ASSETS=ON \
        -DKONTORIX_SANITIZE=OFF "${launcher[@]}"
fi
nice cmake --build "$build" --target kontorix-screenshots -j "$jobs"

# One pixel a pixel, Qt's own style, no desktop settings of whoever runs the script.
export QT_QPA_PLATFORM=xcb QT_STYLE_OVERRIDE=Fusion QT_QPA_PLATFORMTHEME= \
    QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1 QT_FONT_DPI=96 SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
for language in de en; do
    out=data/manual/$language/img
    mkdir -p "$out"
    rm -f "$out"/*.png
    xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
        "$build/tools/screenshots/kontorix-screenshots" "$language" "$out"
done

pictures=(data/manual/de/img/*.png data/manual/en/img/*.png)
if command -v pngquant >/dev/null 2>&1; then
    # Exit status 98/99: the file would grow or lose too much; it then stays as it was.
    pngquant --quality=85-100 --speed 1 --strip --skip-if-larger --force --ext .png \
        "${pictures[@]}" || { status=$?; [ $status -eq 98 ] || [ $status -eq 99 ]; }
else
    echo "pngquant not installed: the pictures stay larger (apt-get install pngquant)" >&2
fi
if command -v optipng >/dev/null 2>&1; then
    optipng -quiet -o2 -strip all "${pictures[@]}"
else
    echo "optipng not installed: the pictures stay larger (apt-get install optipng)" >&2
fi
echo "${#pictures[@]} pictures, $(du -ch "${pictures[@]}" | tail -1 | cut -f1) in all"
