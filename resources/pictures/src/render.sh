#!/usr/bin/env bash
# Renders the drawings of src/ into the PNG files of the parent folder.
set -euo pipefail
cd "$(dirname "$0")"
python3 make.py
for f in *.svg; do
  convert -background none "$f" "../${f%.svg}.png"
done
