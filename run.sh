#!/usr/bin/env bash
# Installs what is missing, builds and starts Zorvant on its default program folder.
set -euo pipefail
cd "$(dirname "$0")"
./tools/przygotuj.sh
exe="${BUILD_DIR:-build}/Zorvant"
if [ -x "$exe" ]; then
  exec "$exe"
fi
echo "Zbudowano biblioteki i testy; okno główne programu Zorvant nie jest jeszcze zbudowane."
echo "(The libraries and tests are built; the Zorvant main window does not exist yet.)"
