#!/usr/bin/env bash
# Runs one command with a headless X server and a wineserver of its own that
# live for the whole command and are stopped afterwards, also on failure or
# interrupt. Exits with the command's status.
#
# Usage: tools/with-wine.sh <command...>
#   e.g. tools/with-wine.sh ctest --preset windows
#
# Environment:
#   WINEPREFIX   prefix to use, kept afterwards; default: a new one,
#                ${WINE_WORK:-/tmp}/parlanto-wine-$$, removed afterwards
#   WINE_WORK    where the default prefixes, their template and the logs go
#
# Making a prefix takes about 20 s, so the first run makes a template prefix
# (${WINE_WORK:-/tmp}/parlanto-wine-template, made again when the Wine
# version changes) and each run starts from a copy of it.
#
# Start order: Xvfb, `wineserver -p`, `wine wineboot` (-u for a new prefix;
# waited for), unmanaged X windows set in the prefix, the command,
# `wineserver -k`, Xvfb stopped. Wine's own service processes get /dev/null
# and a log file as their standard streams, so they never hold the command's
# pipes open.
set -u

if [ $# -eq 0 ]; then
  echo "usage: $0 <command...>" >&2
  exit 2
fi

missing=()
for tool in wine wineserver Xvfb; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "with-wine: not found: ${missing[*]}; run tools/install-deps.sh windows" >&2
  exit 127
fi

work=${WINE_WORK:-/tmp}
mkdir -p "$work" || exit 1
log=$(mktemp "$work/parlanto-wine-log.XXXXXX") || exit 1

own_prefix=0
if [ -z "${WINEPREFIX:-}" ]; then
  WINEPREFIX=$work/parlanto-wine-$$
  own_prefix=1
fi
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

xvfb_pid=
server_started=0

fail() {
  echo "with-wine: $*" >&2
  cat "$log" >&2
  exit 1
}

cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  if [ "$server_started" = 1 ]; then
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  [ "$own_prefix" = 1 ] && rm -rf "$WINEPREFIX"
  rm -f "$log"
  exit "$status"
}
# A signal that arrives while the command runs is passed on to it; the run
# ends once the command has ended.
child=
signalled=
on_signal() {
  signalled=$2
  if [ -n "$child" ]; then kill "-$1" "$child" 2>/dev/null; else exit "$2"; fi
}
trap cleanup EXIT
trap 'on_signal INT 130' INT
trap 'on_signal TERM 143' TERM
trap 'on_signal HUP 129' HUP

# A free display: no lock file and no socket, and an Xvfb that stays up on it
# (a second run racing for the same number loses and tries the next one).
for display in $(seq 90 189); do
  [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] && continue
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset </dev/null >>"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -S "/tmp/.X11-unix/X$display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ -S "/tmp/.X11-unix/X$display" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    export DISPLAY=":$display"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
done
[ -n "$xvfb_pid" ] || fail "could not start Xvfb on any display from :90 to :189"

# Debian's wine32 runs 32-bit prefixes only. WINEARCH counts for new prefixes;
# an existing one keeps the architecture it was made with.
if [ "$own_prefix" = 1 ]; then
  template=$work/parlanto-wine-template
  version=$(wine --version)
  (
    flock 9
    if [ "$(cat "$template/.made-by" 2>/dev/null)" != "$version" ]; then
      rm -rf "$template"
      mkdir -p "$template" &&
        WINEPREFIX=$template WINEARCH=win32 wine wineboot -u </dev/null >>"$log" 2>&1 &&
        WINEPREFIX=$template wineserver -w &&
        echo "$version" >"$template/.made-by"
    fi
  ) 9>"$work/parlanto-wine-template.lock"
  [ -e "$template/.made-by" ] || fail "could not make the template prefix $template"
  cp -a "$template" "$WINEPREFIX" || fail "could not copy $template"
fi
[ -e "$WINEPREFIX/system.reg" ] && boot=(wineboot) || boot=(wineboot -u)
[ -e "$WINEPREFIX/system.reg" ] || export WINEARCH=win32

mkdir -p "$WINEPREFIX" || exit 1
server_started=1
wineserver -p </dev/null >>"$log" 2>&1 || fail "wineserver -p failed"
wine "${boot[@]}" </dev/null >>"$log" 2>&1 || fail "wine ${boot[*]} failed (WINEPREFIX=$WINEPREFIX)"

# Xvfb runs no window manager, and for a window that the window manager
# would manage Wine waits 2 s on every hide for a state change that never
# comes (each message box took 2 s). Unmanaged windows skip that wait.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >>"$log" 2>&1 ||
  fail "could not switch off managed windows"

# Marks the environment for tools/wine-run.sh.
export PARLANTO_WITH_WINE=1

# In the background, so that a signal reaches the trap at once; the command
# keeps this script's standard input.
"$@" <&0 &
child=$!
while :; do
  wait "$child"
  status=$?
  kill -0 "$child" 2>/dev/null || break
done
child=
[ -n "$signalled" ] && exit "$signalled"
exit "$status"
