#!/usr/bin/env bash
# Builds versana_<version>_<arch>.deb in the repository's folder: a Release
# build with Debian's hardening flags (build-deb/), installed with DESTDIR
# into a staging folder, dependencies found by dpkg-shlibdeps, packed by
# dpkg-deb, then checked by lintian. Run by `./setup.sh deb`, which installs
# what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
umask 022
build=build-deb
stage=$PWD/$build/stage

launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# CXXFLAGS and LDFLAGS as Debian builds its packages (fortify, relro, now).
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVERSANA_BUILD_TESTS=OFF -DVERSANA_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build "$build" -j"$(nproc)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr --strip >/dev/null
[ -f "$stage/usr/share/versana/kjv/versana.ini" ] ||
  { echo "deb: the shipped modules were not built (SWORD texts missing?)" >&2; exit 1; }

doc=$stage/usr/share/doc/versana
install -D -m 644 packaging/copyright "$doc/copyright"
gzip -9n -c packaging/changelog >"$doc/changelog.gz"

# dpkg-shlibdeps reads the package names from a debian/control of its own.
shlibs=$PWD/$build/shlibs
mkdir -p "$shlibs/debian"
printf 'Source: versana\n\nPackage: versana\nArchitecture: any\n' >"$shlibs/debian/control"
depends=$(cd "$shlibs" &&
          dpkg-shlibdeps -O "$stage"/usr/bin/* | sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "deb: dpkg-shlibdeps found no dependencies" >&2; exit 1; }

mkdir -p "$stage/DEBIAN"
size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" \
    -e "s/@DEPENDS@/$depends/" packaging/control.in >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)

package=versana_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$package" >/dev/null
echo "Built $package"
if command -v lintian >/dev/null; then
  # Errors fail the build; warnings and notes are shown.
  lintian --fail-on error "$package"
fi
