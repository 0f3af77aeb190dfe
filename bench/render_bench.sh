#!/usr/bin/env bash
# Label rendering benchmark: a 70 x 40 mm label (two text lines, a Code 128
# and a QR code of a 60-character link) rendered from CSV to PDF with
# talomir-render, for 1,000 and 10,000 records. Reports labels per second and
# peak memory, and checks the targets: at least 8,000 labels/s, below 150 MB
# at 10,000 labels, time growing linearly with the records.
#
#   bench/render_bench.sh [PATH/TO/talomir-render] [WORK_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
renderer=${1:-$here/../build/talomir-render}
work=${2:-$(mktemp -d)}
template=$here/label-70x40.fr3
[ -x "$renderer" ] || { echo "talomir-render not found at $renderer (build it first)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (package time)" >&2; exit 2; }
mkdir -p "$work"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export TZ=${TZ:-:/etc/localtime}

declare -A secs rss
for n in 1000 10000; do
  csv=$work/labels-$n.csv
  "$here/label-data.sh" "$n" "$csv"
  /usr/bin/time -v -o "$work/time-$n.txt" "$renderer" "$template" --pdf "$work/labels-$n.pdf" \
      --data "Einzelartikel=$csv" 2> "$work/stderr-$n.txt" || { cat "$work/stderr-$n.txt" >&2; exit 1; }
  wall=$(sed -n 's/.*Elapsed (wall clock) time.*: //p' "$work/time-$n.txt")
  # h:mm:ss or m:ss.ss
  secs[$n]=$(echo "$wall" | awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
  rss[$n]=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time-$n.txt")
  pages=$(pdfinfo "$work/labels-$n.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
  [ "$pages" = "$n" ] || { echo "expected $n pages, got '$pages'" >&2; exit 1; }
  awk -v n="$n" -v s="${secs[$n]}" -v kb="${rss[$n]}" 'BEGIN {
    printf "%6d labels: %7.2f s  %8.0f labels/s  peak %6.1f MB\n", n, s, (s > 0 ? n / s : 0), kb / 1024 }'
done

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
awk -v s1="${secs[1000]}" -v s2="${secs[10000]}" -v kb="${rss[10000]}" 'BEGIN {
  rate = (s2 > 0 ? 10000 / s2 : 1e9)
  ratio = (s1 > 0 ? s2 / s1 : 0)
  ok = 1
  printf "rate at 10,000 labels: %.0f labels/s (target >= 8000): %s\n", rate, (rate >= 8000 ? "ok" : "MISSED"); if (rate < 8000) ok = 0
  printf "peak memory at 10,000 labels: %.1f MB (target < 150): %s\n", kb / 1024, (kb / 1024 < 150 ? "ok" : "MISSED"); if (kb / 1024 >= 150) ok = 0
  # Start-up time makes small runs relatively slower: 10x the records may take
  # at most 12x the time.
  printf "time 10,000 / 1,000 records: %.1fx (linear: <= 12x): %s\n", ratio, (ratio <= 12 ? "ok" : "MISSED"); if (ratio > 12) ok = 0
  exit ok ? 0 : 1
}'
