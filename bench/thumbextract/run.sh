#!/usr/bin/env bash
# Times the extraction of thumbnails on a camera card, as a whole process:
# an exFAT image as the tests make it (mkfs.exfat, a loop device, exfat-fuse),
# folders of N camera-shaped pictures named IMG_nnnnn.JPG, then for each N
#   own:   into the pictures' own folder, where every thumbnail name
#          (IMG_nnnnn.jpg) reaches its picture and the guard keeps it;
#   empty: into a new, empty folder of the card.
# Neither case changes what the next run finds: the own folder gets nothing
# written, and each empty run gets a folder of its own.
#
#   bench/thumbextract/run.sh [BUILD_DIR] [WORK_DIR]
#   RUNS=5 COUNTS="1000 4000" CARD_SIZE=20G   (the defaults)
#
# Needs root, /dev/fuse, a free loop device, exfatprogs and exfat-fuse
# (scripts/install-deps.sh), and BUILD_DIR built with bench_make_folder and
# bench_thumb_extract. Prints the median wall seconds and peak memory of
# each case (from /usr/bin/time), then unmounts the card and removes it.
set -euo pipefail

build=$(realpath "${1:-build}")
work=${2:-/tmp/kovara-card-bench}
runs=${RUNS:-5}
counts=${COUNTS:-"1000 4000"}
make_folder=$build/bench/folderload/bench_make_folder
extract=$build/bench/thumbextract/bench_thumb_extract
for tool in "$make_folder" "$extract"; do
  [ -x "$tool" ] || { echo "missing $tool: build the benchmarks first" >&2; exit 2; }
done

mkdir -p "$work/card"
image=$work/card.img
card=$work/card
loop=""
cleanup() {
  mountpoint -q "$card" && umount "$card"
  [ -n "$loop" ] && losetup -d "$loop"
  rm -f "$image"
}
trap cleanup EXIT

truncate -s "${CARD_SIZE:-20G}" "$image"
mkfs.exfat "$image" >/dev/null
loop=$(losetup --find --show "$image")
mount.exfat-fuse "$loop" "$card"

for n in $counts; do
  "$make_folder" "$card/DCIM/$n" "$n"
done

# One run: wall seconds and peak kilobytes on one line; what the driver
# printed is kept in last.txt.
timed() {
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" >"$work/last.txt"
  cat "$work/time.txt"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for n in $counts; do
  pictures=$card/DCIM/$n
  for case in own empty; do
    results=$work/results.txt
    : >"$results"
    # One warm-up run, not counted: the card's pages are then cached alike.
    for ((i = 0; i <= runs; i++)); do
      if [ "$case" = own ]; then dest=$pictures; else dest=$(mktemp -d "$card/out.XXXXXX"); fi
      line=$(timed "$extract" "$pictures" "$dest")
      [ "$i" -gt 0 ] && echo "$line" >>"$results"
    done
    wall=$(cut -d' ' -f1 "$results" | median)
    peak=$(cut -d' ' -f2 "$results" | median)
    did=$(awk '/^(written|originals) / { printf " %s %s", $1, $2 }' "$work/last.txt")
    printf '%5d pictures  %-5s  median wall %6.2f s  peak %6.1f MB  (%d runs;%s)\n' \
      "$n" "$case" "$wall" "$(echo "$peak" | awk '{ print $1 / 1024 }')" "$runs" "$did"
    rm -rf "$card"/out.*
  done
done
