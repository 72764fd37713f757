#!/usr/bin/env bash
# Builds the whole tree with clang under AddressSanitizer + UndefinedBehaviorSanitizer
# (warnings as errors, so it is also the clang build) in its own folder and runs
# every test through ctest with leak detection on. Not part of CI.
#   tools/sanityzatory.sh [ctest arguments...]   e.g. -R 'database\.' or -L domain
# BUILD_DIR (build-asan) and JOBS (3) may be set; the folder is configured once
# and then only rebuilt where sources changed.
set -euo pipefail
cd "$(dirname "$0")/.."
zrodla=$PWD

BUILD_DIR=${BUILD_DIR:-build-asan}
JOBS=${JOBS:-3}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$zrodla")} CCACHE_NOHASHDIR=1
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}

command -v clang++ > /dev/null || { echo "Brak clang++: zainstaluj pakiet clang" >&2; exit 2; }
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZV_WERROR=ON -DZV_SANITYZATORY=ON
fi
cmake --build "$BUILD_DIR" -j "$JOBS"

supp=$zrodla/tools/sanityzatory
export QT_QPA_PLATFORM=offscreen
# The tests that run the program pass these on to it. intercept_tls_get_addr=0:
# clang 14's runtime may take a block of the thread-local storage of a library
# loaded at run time (Qt's plugins and what they load) for an old glibc's
# layout, depending on where it lies, and its leak check then dies reading a
# range that does not exist ("Tracer caught signal 11" after a test passed);
# our own code keeps nothing in such storage.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1:halt_on_error=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$supp/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp
start=$(date +%s)
status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" "$@" || status=$?
echo "Testy pod sanityzatorami: $(( $(date +%s) - start )) s"
exit $status
