#!/usr/bin/env bash
# Makes a CUPS print queue "KovaraPDF" whose output is a PDF file in
# /var/spool/cups-pdf/kovara, for the end-to-end printing test. Starts cupsd
# when it is not running. Idempotent; needs root (or sudo without a
# password). Every step has a time limit so nothing waits on a dead server.
set -euo pipefail

QUEUE=KovaraPDF
OUT=/var/spool/cups-pdf/kovara
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "cups-pdf-queue: needs root or sudo -n" >&2; exit 2; }
  SUDO="sudo -n"
fi
command -v cupsd >/dev/null && command -v lpadmin >/dev/null \
  && [ -x /usr/lib/cups/backend/cups-pdf ] \
  || { echo "cups-pdf-queue: cups or printer-driver-cups-pdf missing" >&2; exit 2; }

# Every job's PDF in one folder the test can read, whoever printed it.
conf=/etc/cups/cups-pdf.conf
if ! grep -qx "Out $OUT" "$conf" 2>/dev/null; then
  $SUDO sed -i -e '/^Out /d' -e '/^AnonDirName /d' "$conf"
  printf 'Out %s\nAnonDirName %s\n' "$OUT" "$OUT" | $SUDO tee -a "$conf" >/dev/null
fi
$SUDO mkdir -p "$OUT"
$SUDO chmod 1777 "$OUT"

running() { timeout 5 lpstat -r 2>/dev/null | grep -q "is running"; }
if ! running; then
  $SUDO cupsd
  for _ in $(seq 50); do
    running && break
    sleep 0.2
  done
fi
running || { echo "cups-pdf-queue: cupsd does not answer" >&2; exit 1; }

if ! timeout 5 lpstat -p "$QUEUE" >/dev/null 2>&1; then
  ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  timeout 20 $SUDO lpadmin -p "$QUEUE" -v cups-pdf:/ -P "$ppd" -E
fi
timeout 10 $SUDO cupsenable "$QUEUE"
timeout 10 $SUDO cupsaccept "$QUEUE"
echo "cups-pdf-queue: $QUEUE ready, output in $OUT"
