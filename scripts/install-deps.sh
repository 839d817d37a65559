#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the application need.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-noto-cjk
  xvfb xauth x11-apps imagemagick xdotool
  poppler-utils
  cups printer-driver-cups-pdf
  # libcups: whether a CUPS queue took a print job
  libcups2-dev
  libimage-exiftool-perl exiv2 libexif-dev
  desktop-file-utils ccache
  # xdg-open: the help, read-me and home-page commands hand their pages to it
  xdg-utils
  # camera-card tests: an exFAT image (mkfs.exfat) on a loop device (losetup from
  # mount), mounted with exfat-fuse
  exfatprogs exfat-fuse mount
  # bindfs: the tests' volume that answers and then stops (a FUSE daemon they pause)
  bindfs
  # libfuse3: the tests' volume whose pictures are slow to open
  libfuse3-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
