#!/usr/bin/env bash
# Sets Versana up on Debian 12, as root or through sudo:
#   ./setup.sh run    install what is missing, build, and start the reader
#   ./setup.sh test   install what is missing, build with the sanitizers, run every test,
#                     and pack that build as the packages are packed, through lintian
#   ./setup.sh deb    install what is missing, build versana_<version>_amd64.deb and
#                     versana-import_<version>_amd64.deb
set -euo pipefail
mode=${1:-run}
cd "$(dirname "$0")"

packages=(
  build-essential cmake pkg-config git
  qt6-base-dev libgl-dev libx11-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  libsword-dev sword-text-kjv sword-text-web diatheke
  libsword-utils sword-dict-naves sword-comm-scofield sword-comm-tdavid sword-comm-mhcc
  clang libclang-rt-14-dev
  xvfb xauth time ccache strace
  libfontconfig-dev fontconfig qt6-translations-l10n qt6-qpa-plugins
  desktop-file-utils appstream
)
# The packages need Debian's packaging tools besides; the tests check them too.
if [ "$mode" = deb ] || [ "$mode" = test ]; then packages+=(dpkg-dev lintian); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
# ccache keeps rebuilds short; paths are taken relative to this folder so a
# fresh clone elsewhere reuses what an earlier build compiled.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
case "$mode" in
  run)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERSANA_BUILD_TESTS=OFF "${launcher[@]}"
    cmake --build build -j"$jobs"
    echo "Built build/bin (reader, command-line tool, modules)."
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      echo "No display: start the reader later with build/bin/versana"
      exit 0
    fi
    exec build/bin/versana
    ;;
  test)
    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERSANA_SANITIZE=ON "${launcher[@]}"
    cmake --build build-test -j"$jobs"
    # The fuzz targets (clang, build-fuzz/), a few seconds each from their
    # seeds: they keep building, and the inputs of past findings stay fixed.
    tools/fuzz/run.sh all 3
    ctest --test-dir build-test --output-on-failure -j"$jobs" --timeout 300
    # The packages from the build just made (no second build): a package
    # that no longer builds or no longer passes lintian fails the tests.
    packaging/deb.sh --check build-test
    ;;
  deb)
    exec packaging/deb.sh
    ;;
  *)
    echo "usage: $0 run|test|deb" >&2
    exit 2
    ;;
esac
