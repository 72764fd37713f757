#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
ZV_WERROR=ON ./tools/przygotuj.sh
export QT_QPA_PLATFORM=offscreen
# A third of a test's time is spent waiting (its child processes, the event
# loop's polls, locks a concurrency test holds): one and a half tests per core
# keep the cores busy.
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(( $(nproc) * 3 / 2 > 1 ? $(nproc) * 3 / 2 : 1 ))"
