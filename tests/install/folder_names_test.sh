#!/usr/bin/env bash
# The programs copied with their data into folders whose names are not ASCII
# or hold blanks, laid out once as the build folder is (programs and data
# side by side) and once as installed (bin/ and share/versana/): each finds
# and opens its files there. A path is the file system's bytes from end to
# end; only a path shown to the user is text.
#   $1: the build folder (built with its modules); $2: imp2vs, or empty.
set -euo pipefail
build=$(cd "$1" && pwd)
imp2vs=${2:-}
work=$(mktemp -d /tmp/versana-names-XXXXXX)
reader=
cleanup() {
  [ -z "$reader" ] || kill -KILL "$reader" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# expect_output WHAT EXPECTED ACTUAL
expect_output() {
  [ "$3" = "$2" ] || fail "$1: expected
$2
got
$3"
}
# The bytes of $1 as strace -xx writes them.
hex() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n' | sed 's/../\\x&/g'; }

if [ ! -f "$build/bin/kjv/versana.ini" ]; then
  echo "no modules built (SWORD texts missing): nothing to copy"
  exit 77
fi
DESTDIR=$work/dest cmake --install "$build" --prefix /usr >"$work/install.log"
home=$work/home
mkdir -p "$home"
built() { env -u XDG_DATA_HOME HOME="$home" "$build/bin/versana-cli" "$@"; }

# A small SWORD text for the importer, made once.
library=$work/sword
if [ -n "$imp2vs" ]; then
  mkdir -p "$library/mods.d" "$library/modules/texts/rawtext/small"
  printf '$$$Gen.1.1\nIn the beginning.\n$$$John.3.16\nFor God so loved.\n' >"$work/small.imp"
  printf '[Small]\nDataPath=./modules/texts/rawtext/small/\nModDrv=RawText\nEncoding=UTF-8\n%s\n' \
    'SourceType=Plaintext' >"$library/mods.d/small.conf"
  "$imp2vs" "$work/small.imp" -o "$library/modules/texts/rawtext/small/" >/dev/null 2>&1 ||
    fail "imp2vs could not make the small SWORD text"
fi

# Waits until the reader traced into $1 has opened every file named after
# it, at most 90 s; true when it did.
reader_opened() {
  local log=$1
  shift
  for _ in $(seq 180); do
    local missing=0
    for file in "$@"; do
      grep -qF "\"$(hex "$file")\"" "$log" 2>/dev/null || missing=1
    done
    [ "$missing" -eq 1 ] || return 0
    sleep 0.5
  done
  return 1
}

for name in "Библия" "Βίβλος" "My Bible"; do
  for layout in build installed; do
    case=$name/$layout
    top=$work/$layout/$name
    if [ "$layout" = build ]; then
      bin=$top/app
      data=$bin
      mkdir -p "$bin"
      for file in versana versana-cli versana-import xref.dat topics.dat kjv web scofield tdavid mhcc; do
        [ ! -e "$build/bin/$file" ] || cp -a "$build/bin/$file" "$bin/"
      done
      cp -a "$build/bin/"*.lng "$build/bin/"*.txt "$bin/"
    else
      mkdir -p "$top"
      cp -a "$work/dest/usr/." "$top/"
      bin=$top/bin
      data=$top/share/versana
    fi
    cli() { env -u XDG_DATA_HOME HOME="$home" "$bin/versana-cli" "$@"; }

    # versana-cli: the modules and xref.dat of its own folder.
    expect_output "$case: modules" "$(built modules | sed "s|$build/bin/|$data/|")" \
      "$(cli modules 2>&1)"
    expect_output "$case: passage" "$(built passage 1 1 1 3)" "$(cli passage 1 1 1 3 2>&1)"
    expect_output "$case: --module" "$(built --module "$build/bin/web" passage 43 3 16 16)" \
      "$(cli --module "$data/web" passage 43 3 16 16 2>&1)"
    expect_output "$case: xref" "$(built xref 1 1)" "$(cli xref 1 1 2>&1)"

    # versana-import: a SWORD text into a folder below the name.
    if [ -n "$imp2vs" ] && [ -x "$bin/versana-import" ]; then
      target=$top/imported/$name
      if ASAN_OPTIONS=detect_leaks=0 SWORD_PATH=$library "$bin/versana-import" Small "$target" \
        >"$work/import.log" 2>&1; then
        case "$(cli --module "$target" passage 1 1 1 1 2>&1)" in
          *"In the beginning"*) ;;
          *) fail "$case: the imported module does not read back" ;;
        esac
      else
        fail "$case: versana-import failed: $(cat "$work/import.log")"
      fi
    fi

    # The reader: the language file, the default module and the help text
    # of its folder opened, as strace sees them.
    if command -v strace >/dev/null; then
      log=$work/strace.log
      rm -f "$log"
      mkdir -p -m 0700 "$work/run"
      env -u XDG_DATA_HOME HOME="$home" XDG_CONFIG_HOME="$top/config" XDG_RUNTIME_DIR="$work/run" \
        LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
        strace -f -qq -xx -s 4096 -z -e trace=openat -o "$log" "$bin/versana" >"$work/reader.log" 2>&1 &
      tracer=$!
      # The reader is the first process the log names.
      for _ in $(seq 100); do
        reader=$(head -c 20 "$log" 2>/dev/null | awk '{print $1; exit}' || true)
        [ -z "$reader" ] || break
        sleep 0.1
      done
      reader_opened "$log" "$data/english.lng" "$data/kjv/versana.ini" "$data/readme_en.txt" ||
        fail "$case: the reader did not open its language file, module and help text: $(
          grep -F "$(hex "$top")" "$log" | head -5)"
      [ -z "$reader" ] || kill -KILL "$reader" 2>/dev/null || true
      wait "$tracer" 2>/dev/null || true
      reader=
    else
      echo "$case: strace not found, the reader's checks were left out"
    fi
  done
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "folder names: all checks passed"
