#!/usr/bin/env bash
# Sets up, builds and then runs the program or its tests.
#   scripts/dev.sh run    build and start the program on the bundled sample data
#   scripts/dev.sh test   build and run every test
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VERSILO_BUILD_DIR:-$root/build}"
mode="${1:-run}"

packages=(g++ cmake ninja-build ccache qt6-base-dev qt6-tools-dev qt6-tools-dev-tools
          qt6-l10n-tools qt6-svg-dev libsqlite3-dev libssl-dev fonts-noto-core xvfb xauth
          qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
          speech-dispatcher speech-dispatcher-espeak-ng espeak-ng bibledit-data openbox
          qt6-image-formats-plugins qt6-translations-l10n xdotool dbus-bin dbus-daemon
          dbus-session-bus-common libxcb1-dev)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing

configure() {
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

case "$mode" in
    run)
        # Only the program and its data: the tests are not built for a start.
        configure -DBUILD_TESTING=OFF
        cmake --build "$build" --target versilo
        if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
            echo "No display: the program runs offscreen; stop it with Ctrl+C."
            export QT_QPA_PLATFORM=offscreen
        fi
        exec "$build/bin/versilo"
        ;;
    test)
        configure -DBUILD_TESTING=ON
        cmake --build "$build"
        exec ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
