#!/usr/bin/env bash
# Builds the Exif reader's libFuzzer target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of its own, writes the seed
# corpus with the fixture writer and runs the fuzzer.
#   scripts/fuzz.sh [SECONDS] [extra libFuzzer arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
SECS=${1:-60}
shift || true

bash scripts/install-deps.sh
SAN="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKOVARA_FUZZ=ON -DKOVARA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $SAN" \
  -DCMAKE_EXE_LINKER_FLAGS="$SAN" >/dev/null
cmake --build "$BUILD" --target exif_fuzzer exif_seed_corpus

CORPUS="$BUILD/fuzz-corpus"
SEEDS="$BUILD/fuzz-seeds"
ARTIFACTS="$BUILD/fuzz-artifacts/"
mkdir -p "$CORPUS" "$ARTIFACTS"
QT_QPA_PLATFORM=offscreen "$BUILD/fuzz/exif/exif_seed_corpus" --write "$SEEDS"
QT_QPA_PLATFORM=offscreen "$BUILD/fuzz/exif/exif_fuzzer" -max_total_time="$SECS" -max_len=80000 \
  -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$ARTIFACTS" \
  "$@" "$CORPUS" "$SEEDS"
