#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root) and configures and builds.
# Used by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

PAKIETY=(g++ cmake ninja-build ccache pkg-config qt6-base-dev libqt6sql6-sqlite libgl-dev
         libsqlite3-dev libgtest-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core locales poppler-utils
         libxml2-dev qt6-translations-l10n xvfb xdotool openbox hunspell hunspell-pl libhunspell-dev
         libxkbcommon-x11-dev libxkbcommon-dev libxcb1-dev)

brakuje=()
for p in "${PAKIETY[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || brakuje+=("$p")
done
if [ ${#brakuje[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Brakuje pakietów: ${brakuje[*]} (uruchom jako root, aby je zainstalować)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${brakuje[@]}"
fi

# A Polish locale lets one test prove that number forms do not follow the process locale.
if [ "$(id -u)" -eq 0 ] && ! locale -a 2>/dev/null | grep -qi '^pl_PL.utf8$'; then
  sed -i 's/^# *pl_PL.UTF-8 UTF-8/pl_PL.UTF-8 UTF-8/' /etc/locale.gen 2>/dev/null || true
  grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'pl_PL.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null 2>&1 || true
fi

BUILD_DIR=${BUILD_DIR:-build}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
# Paths inside the tree are hashed relative to the build folder, so a fresh
# clone in another folder (as CI makes) reuses what an earlier build compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$PWD")} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# test.sh (and so CI) sets ZV_WERROR=ON: warnings are errors there. Unset, the
# build folder keeps what it has (a new one builds without), so run.sh after
# test.sh recompiles nothing.
opcje=()
[ -n "${ZV_WERROR:-}" ] && opcje+=(-DZV_WERROR="$ZV_WERROR")
if [ -f "$BUILD_DIR/build.ninja" ]; then
    [ ${#opcje[@]} -eq 0 ] || cmake "$BUILD_DIR" "${opcje[@]}" > /dev/null
else
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opcje[@]}"
fi
cmake --build "$BUILD_DIR" -j "$(nproc)"
