#!/usr/bin/env bash
# usage: build.sh PRESET [TARGET...]   Installs the packages that are missing, then builds.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

missing=()
for package in $(<packages.txt); do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
ninja -C "build/$preset" "$@"
