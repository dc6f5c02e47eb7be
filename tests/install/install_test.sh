#!/usr/bin/env bash
# Installs the build folder given as $1 with DESTDIR into a temporary folder
# and checks what a user of the installed program meets: the programs in
# bin/, the data in share/versana/, the installed versana-cli reading the
# installed modules and xref.dat and listing the user's own modules with
# them, nothing written below the prefix, and a desktop entry and metainfo
# that their validators accept.
set -euo pipefail
build=$1
work=$(mktemp -d /tmp/versana-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=/usr
dest=$work/dest
root=$dest$prefix
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expect_file() {
  [ -f "$root/$1" ] || fail "not installed: $prefix/$1"
}
# expect_output NAME EXPECTED ACTUAL
expect_output() {
  [ "$3" = "$2" ] || fail "$1: expected
$2
got
$3"
}

DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >"$work/install.log"

for file in bin/versana bin/versana-cli \
            share/versana/russian.lng share/versana/english.lng \
            share/versana/readme.txt share/versana/readme_en.txt \
            share/versana/whatsnew.txt share/versana/whatsnew_en.txt \
            share/versana/hotkeys.txt share/versana/hotkeys_en.txt \
            share/applications/versana.desktop \
            share/metainfo/org.example.Versana.metainfo.xml \
            share/icons/hicolor/scalable/apps/versana.svg \
            share/man/man1/versana.1.gz share/man/man1/versana-cli.1.gz \
            share/man/man1/versana-import.1.gz; do
  expect_file "$file"
done
for size in 16 22 24 32 48 64 128 256; do
  expect_file "share/icons/hicolor/${size}x${size}/apps/versana.png"
done
for page in "$root"/share/man/man1/*.gz; do
  gzip -t "$page" || fail "not a gzip file: $page"
done
# Programs only in bin/, data only in share/versana/.
extra=$(find "$root/bin" -type f ! -name versana ! -name versana-cli ! -name versana-import)
[ -z "$extra" ] || fail "more than the programs in bin/: $extra"

# The desktop files, checked as installed.
desktop-file-validate "$root/share/applications/versana.desktop" ||
  fail "desktop-file-validate refused versana.desktop"
appstreamcli validate --no-net "$root/share/metainfo/org.example.Versana.metainfo.xml" ||
  fail "appstreamcli refused the metainfo"
grep -qx 'Exec=versana' "$root/share/applications/versana.desktop" ||
  fail "the desktop entry does not start versana"
grep -qx 'Icon=versana' "$root/share/applications/versana.desktop" ||
  fail "the desktop entry does not name the installed icon"
grep -q '<launchable type="desktop-id">versana.desktop</launchable>' \
  "$root/share/metainfo/org.example.Versana.metainfo.xml" ||
  fail "the metainfo does not name the desktop entry"
grep -q '<screenshot type="default">' "$root/share/metainfo/org.example.Versana.metainfo.xml" ||
  fail "the metainfo has no screenshot"

# The installed versana-cli against the installed modules, as a user with a
# home of their own. The build made the modules only where the SWORD texts
# are installed; setup.sh installs them.
if [ -f "$build/bin/kjv/versana.ini" ]; then
  data=$root/share/versana
  for file in kjv/versana.ini web/versana.ini xref.dat; do expect_file "share/versana/$file"; done
  home=$work/home
  mkdir -p "$home"
  cli() { env -u XDG_DATA_HOME HOME="$home" "$root/bin/versana-cli" "$@"; }

  # Nothing below the prefix may change while the programs run.
  listing() { find "$dest" -printf '%p %s %T@ %m\n' | sort; }
  listing >"$work/before"

  # The installed program answers as the build folder's does for the same
  # files: only the folder in the paths differs.
  built() { env -u XDG_DATA_HOME HOME="$home" "$build/bin/versana-cli" "$@"; }
  shipped=$(built modules | sed "s|$build/bin/|$data/|")
  [ -n "$shipped" ] || fail "the build folder lists no modules"
  expect_output "modules" "$shipped" "$(cli modules)"
  expect_output "passage of the default module" "$(built passage 1 1 1 3)" \
    "$(cli passage 1 1 1 3)"
  case "$(cli passage 1 1 1 1)" in
    "1 "*"1:1)") ;;
    *) fail "no Genesis 1:1 from the installed default module" ;;
  esac
  [ -n "$(cli xref 1 1)" ] || fail "no cross-references from the installed xref.dat"
  expect_output "xref.dat of the share folder" "$(built xref 1 1)" "$(cli xref 1 1)"

  # The user's own module, in the default folder and in $XDG_DATA_HOME.
  mine=$home/.local/share/versana/mine
  mkdir -p "$mine"
  cp "$data"/kjv/* "$mine"/
  sed -i 's/^BibleName=.*/BibleName=Mine/' "$mine/versana.ini"
  # The user's texts follow the shipped texts; commentaries come last.
  with_mine() {
    printf '%s\n' "$shipped" | sed '/^Commentaries:$/,$d'
    printf 'Mine\t%s' "$1"
    printf '%s\n' "$shipped" | sed -n '/^Commentaries:$/,$p' | sed '1s/^/\n/' | head -c -1
  }
  expect_output "modules with the user's own" \
    "$(with_mine "$mine/versana.ini")" "$(cli modules)"
  expect_output "passage of the user's module" \
    "$(built --module "$data/kjv/versana.ini" passage 1 1 1 1)" \
    "$(cli --module "$mine/versana.ini" passage 1 1 1 1)"
  mkdir -p "$work/xdg/versana"
  mv "$mine" "$work/xdg/versana/"
  expect_output "modules of \$XDG_DATA_HOME" \
    "$(with_mine "$work/xdg/versana/mine/versana.ini")" \
    "$(HOME="$home" XDG_DATA_HOME="$work/xdg" "$root/bin/versana-cli" modules)"
  cli search --whole firmament >/dev/null 2>&1 || fail "search in the installed default module"

  listing >"$work/after"
  diff "$work/before" "$work/after" >&2 || fail "files below the prefix changed"
else
  echo "no modules built (SWORD texts missing): the module checks were left out"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "install layout: all checks passed"
