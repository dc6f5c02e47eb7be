#!/bin/sh
# Screenshots of the reader as a user sees it: John 3, Psalm 119 and John 3
# beside the World English Bible, in English and Russian, on a light and a
# dark desktop, at scale 1 and 2, under Xvfb with the openbox window manager.
#
#   tools/screenshots.sh BIN_FOLDER OUT_FOLDER [DISPLAY_NUMBER]
#
# BIN_FOLDER holds `versana` with its language files and the kjv and web
# modules (the build's bin folder after the `modules` target). Each start
# has a HOME and settings of its own, removed afterwards; the user's are
# never read. The dark desktop is a KDE colour scheme read by Qt's KDE
# theme: the reader follows the palette it gives.
# SHOT_SCALES, SHOT_THEMES and SHOT_LANGUAGES narrow the set (for example
# SHOT_SCALES=1 SHOT_THEMES=dark SHOT_LANGUAGES=english).
# Needs Xvfb, openbox, xdotool and ImageMagick's import.
set -eu

bin=${1:?usage: $0 BIN_FOLDER OUT_FOLDER [DISPLAY_NUMBER]}
out=${2:?usage: $0 BIN_FOLDER OUT_FOLDER [DISPLAY_NUMBER]}
display=:${3:-65}
bin=$(cd "$bin" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
for tool in Xvfb openbox xdotool import; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is needed" >&2; exit 1; }
done
[ -x "$bin/versana" ] || { echo "$0: no $bin/versana" >&2; exit 1; }
for module in kjv web; do
  [ -f "$bin/$module/versana.ini" ] || { echo "$0: no module $bin/$module" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
reader_pid=
cleanup() {
  for pid in $reader_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Room for a window of 1600 x 1000 pixels (scale 2) and its frame.
Xvfb "$display" -screen 0 1800x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
tries=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
  tries=$((tries + 1))
  [ $tries -lt 50 ] || { echo "$0: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

# KDE's colour scheme "Breeze Dark", the parts Qt reads.
write_dark_scheme() {
  cat >"$1/kdeglobals" <<'EOF'
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:View]
BackgroundNormal=35,38,41
BackgroundAlternate=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
ForegroundLink=41,128,185
ForegroundVisited=127,140,141
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
EOF
}

# shot LANGUAGE(english|russian) THEME(light|dark) SCALE(1|2)
shot() {
  language=$1 theme=$2 scale=$3
  home="$work/home-$language-$theme-$scale"
  mkdir -p "$home/config/Versana" "$home/run" "$home/data"
  chmod 700 "$home/run"
  cat >"$home/config/Versana/Versana.ini" <<EOF
[General]
RememberLastPlace=1
LastBible=$bin/kjv/versana.ini
LastBook=43
LastChapter=3
LastStartVerse=1
LastFinishVerse=-1
LastLanguageFile=$bin/$language.lng
RussianKeyboard=0
SearchEndBox=1
EOF
  theme_env=
  if [ "$theme" = dark ]; then
    write_dark_scheme "$home/config"
    theme_env="XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true"
  fi
  # Twice the scale in a window of 800 x 500 of its own pixels: the images
  # stay of a size a page can show.
  width=1024 height=700
  if [ "$scale" = 2 ]; then width=1600 height=1000; fi
  # shellcheck disable=SC2086
  env -i PATH="$PATH" DISPLAY="$display" HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" LANG=C.UTF-8 \
    QT_SCALE_FACTOR="$scale" $theme_env "$bin/versana" >"$home/reader.log" 2>&1 &
  reader_pid=$!
  window=
  tries=0
  while [ -z "$window" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$reader_pid" 2>/dev/null; then
      echo "$0: the reader did not show a window ($language $theme $scale)" >&2
      cat "$home/reader.log" >&2
      exit 1
    fi
    sleep 0.2
    window=$(xdotool search --onlyvisible --pid "$reader_pid" 2>/dev/null | tail -n 1 || true)
  done
  sleep 1
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool windowsize --sync "$window" "$width" "$height" windowmove --sync "$window" 0 0
  sleep 1
  name="$language-$theme-scale$scale"
  go_to "$window" "John 3"
  capture "$window" "$out/john3-$name.png"
  go_to "$window" "Ps 119"
  capture "$window" "$out/psalm119-$name.png"
  go_to "$window" "John 3"
  # Actions, Parallel reading: the modules in the order listed; web is the
  # one after the window's own kjv.
  # The menus' underlined letters are the language's own.
  if [ "$language" = russian ]; then menu=Cyrillic_de item=Cyrillic_er; else menu=a item=l; fi
  xdotool key --window "$window" "alt+$menu"
  sleep 0.5
  xdotool key "$item"
  sleep 0.5
  xdotool key Down Down Return
  sleep 1.5
  capture "$window" "$out/parallel-$name.png"
  xdotool key ctrl+q 2>/dev/null || true
  tries=0
  while kill -0 "$reader_pid" 2>/dev/null && [ $tries -lt 50 ]; do
    tries=$((tries + 1))
    sleep 0.1
  done
  kill "$reader_pid" 2>/dev/null || true
  wait "$reader_pid" 2>/dev/null || true
  reader_pid=
}

# go_to WINDOW REFERENCE: the reference typed into the address line.
go_to() {
  xdotool key --window "$1" ctrl+l
  sleep 0.3
  xdotool type --delay 40 "$2"
  xdotool key Return
  sleep 1.5
}

capture() {
  import -window "$1" "$2"
  echo "$2"
}

for scale in ${SHOT_SCALES:-1 2}; do
  for theme in ${SHOT_THEMES:-light dark}; do
    for language in ${SHOT_LANGUAGES:-english russian}; do
      shot "$language" "$theme" "$scale"
    done
  done
done
