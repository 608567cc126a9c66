#!/usr/bin/env bash
# Installs, from Debian's packages, what the builds and tests need and is missing.
# Usage: tools/install-deps.sh [native|windows|fuzz|all]   (default: all)
set -euo pipefail
what=${1:-all}

need=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
want() { for p in "$@"; do have "$p" || need+=("$p"); done; }

case "$what" in native|all) want g++ cmake make ninja-build libgtest-dev libbenchmark-dev ;; esac
case "$what" in fuzz|all) want clang libclang-rt-14-dev ;; esac
case "$what" in windows|all) want g++-mingw-w64-i686 mingw-w64-i686-dev binutils-mingw-w64-i686 wine wine32:i386 xvfb xauth ;; esac

[ ${#need[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages: ${need[*]}" >&2
  echo "install-deps: run this script as root to install them" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
case " ${need[*]} " in *":i386 "*)
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386 ;;
esac
echo "install-deps: installing ${need[*]}"
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
