#!/usr/bin/env bash
# Runs a Windows program under Wine: the emulator that CMake's
# CMAKE_CROSSCOMPILING_EMULATOR names for the test programs.
#
# Usage: tools/wine-run.sh <program.exe> [args...]
#
# Inside tools/with-wine.sh it uses that run's display, prefix and wineserver;
# started on its own it wraps itself in tools/with-wine.sh (slower: a new
# prefix per call). The program's exit status is passed through, and the CR
# of Wine's CRLF line ends is stripped from its standard output.
set -u -o pipefail

if [ -z "${PARLANTO_WITH_WINE:-}" ]; then
  exec "$(dirname "$0")/with-wine.sh" "$0" "$@"
fi

wine "$@" | tr -d '\r'
