#!/usr/bin/env bash
# Builds the Debian packages in the repository's folder:
#   versana_<version>_<arch>.deb         the reader, versana-cli, the shipped
#                                        modules; Qt, no SWORD library
#   versana-import_<version>_<arch>.deb  the importer, which links libsword
# from a Release build with Debian's hardening flags (build-deb/), installed
# with DESTDIR into a staging folder, split into the two packages,
# dependencies found by dpkg-shlibdeps, packed by dpkg-deb, then checked by
# lintian (an error fails the script). Run by `./setup.sh deb`, which
# installs what it needs.
#
#   packaging/deb.sh --check BUILD
# packs what the existing build folder BUILD holds the same way, into
# BUILD/deb-check/, without building anything: the test command runs it on
# its own build so that a package that no longer builds or no longer passes
# lintian fails the tests, at the cost of an install and a lintian run.
set -euo pipefail
cd "$(dirname "$0")/.."
umask 022

check_build=
if [ $# -gt 0 ]; then
  if [ "$1" != --check ] || [ $# -ne 2 ] || [ ! -f "$2/CMakeCache.txt" ]; then
    echo "usage: $0 [--check BUILD-FOLDER]" >&2
    exit 2
  fi
  check_build=$2
fi

if [ -z "$check_build" ]; then
  build=build-deb
  out=$PWD
  launcher=()
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  # CXXFLAGS and LDFLAGS as Debian builds its packages (fortify, relro, now).
  eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DVERSANA_BUILD_TESTS=OFF -DVERSANA_BUILD_BENCH=OFF -DVERSANA_STATIC_CLI=OFF "${launcher[@]}"
  cmake --build "$build" -j"$(nproc)"
else
  build=$(cd "$check_build" && pwd)
  out=$build/deb-check
  rm -rf "$out"
  mkdir -p "$out"
fi
work=$(cd "$build" && pwd)/deb-stage

# A statically linked program is refused by lintian; say why before packing.
# The programs themselves are asked (a sanitizer build never links
# statically, whatever VERSANA_STATIC_CLI says).
for program in "$build"/bin/versana "$build"/bin/versana-cli "$build"/bin/versana-import; do
  [ -f "$program" ] || continue
  if ! readelf -l "$program" | grep -q 'INTERP'; then
    echo "deb: $program is linked statically (VERSANA_STATIC_CLI=ON?); packages link dynamically" >&2
    exit 1
  fi
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
rm -rf "$work"
stage=$work/versana
import_stage=$work/versana-import
DESTDIR=$stage cmake --install "$build" --prefix /usr --strip >/dev/null
[ -f "$stage/usr/share/versana/kjv/versana.ini" ] ||
  { echo "deb: the shipped modules were not built (SWORD texts missing?)" >&2; exit 1; }

# The importer and its manual page go to a package of their own, so that the
# reader installs without the SWORD library.
import_files=(usr/bin/versana-import usr/share/man/man1/versana-import.1.gz)
for file in "${import_files[@]}"; do
  [ -f "$stage/$file" ] || { echo "deb: $file was not built (libsword-dev missing?)" >&2; exit 1; }
  mkdir -p "$import_stage/$(dirname "$file")"
  mv "$stage/$file" "$import_stage/$file"
done

# dpkg-shlibdeps reads the package names from a debian/control of its own.
shlibs=$work/shlibs
mkdir -p "$shlibs/debian"
printf 'Source: versana\n\nPackage: versana\nArchitecture: any\n\nPackage: versana-import\nArchitecture: any\n' \
  >"$shlibs/debian/control"

# Packs `root` as package `name` from the control template `template`.
pack() {
  local name=$1 root=$2 template=$3
  local doc=$root/usr/share/doc/$name
  install -D -m 644 packaging/copyright "$doc/copyright"
  gzip -9n -c packaging/changelog >"$doc/changelog.gz"
  local depends
  depends=$(cd "$shlibs" && dpkg-shlibdeps -O "$root"/usr/bin/* | sed -n 's/^shlibs:Depends=//p')
  [ -n "$depends" ] || { echo "deb: dpkg-shlibdeps found no dependencies of $name" >&2; exit 1; }
  mkdir -p "$root/DEBIAN"
  local size
  size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
  sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" \
      -e "s/@DEPENDS@/$depends/" "$template" >"$root/DEBIAN/control"
  (cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
  local package=$out/${name}_${version}_${arch}.deb
  dpkg-deb --root-owner-group -Zxz --build "$root" "$package" >/dev/null
  echo "Built ${package#"$PWD"/}"
  packages+=("$package")
}

packages=()
pack versana "$stage" packaging/control.in
pack versana-import "$import_stage" packaging/control-import.in

# The reader must not pull the SWORD library in.
if dpkg-deb -f "${packages[0]}" Depends | grep -q sword; then
  echo "deb: versana depends on the SWORD library" >&2
  exit 1
fi

if command -v lintian >/dev/null; then
  # Errors fail the build; warnings and notes are shown.
  lintian --fail-on error "${packages[@]}"
elif [ -n "$check_build" ]; then
  echo "deb: lintian is not installed (Debian: lintian)" >&2
  exit 1
fi
