#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the whole test suite under them. Slow: run by hand.
# Extra arguments go to ctest (e.g. -R MenuBar1); JOBS=N sets the parallelism.
#
# SANITIZER=thread builds with ThreadSanitizer in build-tsan/ instead, for
# the code whose workers share state with the window (e.g. -R Volume).
# Qt itself is not instrumented: scripts/tsan.supp names the Qt internals
# whose locking ThreadSanitizer cannot see. Once a test process has started
# a program through QProcess (the exFAT card tests mount their card so),
# ThreadSanitizer loses track of the locks its main thread takes afterwards
# and reports races on data that those locks guard: a single QProcess run of
# /bin/true at the top of a clean test is enough to bring them. Run those
# tests under address instead.
set -euo pipefail
cd "$(dirname "$0")/.."

SANITIZER=${SANITIZER:-address}
JOBS=${JOBS:-$(nproc)}
case "$SANITIZER" in
  address)
    BUILD_DIR=${BUILD_DIR:-build-asan}
    FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    LINK="-fsanitize=address,undefined"
    ;;
  thread)
    BUILD_DIR=${BUILD_DIR:-build-tsan}
    FLAGS="-fsanitize=thread -fno-omit-frame-pointer"
    LINK="-fsanitize=thread"
    ;;
  *)
    echo "SANITIZER must be address or thread" >&2
    exit 2
    ;;
esac

bash scripts/install-deps.sh
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVARA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LINK" >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"

export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export TSAN_OPTIONS="second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure -j "$JOBS" "$@"
