#!/usr/bin/env bash
# Label sheet benchmark: an A4 sheet of 3 x 8 labels of 70 x 37 mm (two text
# lines, a Code 128 with its text and a QR code of a 60-character link per
# label) rendered from CSV to PDF with talomir-render, for 1,000, 10,000 and
# 100,000 records. Reports the whole process's time and peak memory, checks
# the PDF (page count, the bar codes of the first and the last page decoded,
# their text present) and the targets: at least 8,000 labels/s at 10,000
# records, the time per label at 100,000 records within 10% of that at
# 10,000, peak memory below 100 MB at 100,000 records.
#
#   bench/sheet_bench.sh [PATH/TO/talomir-render] [WORK_DIR]
#
# SHEET_BENCH_ROWS="1000 10000" picks other record counts (the targets that
# need a missing count are then not checked).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
renderer=${1:-$here/../build/talomir-render}
work=${2:-$(mktemp -d)}
template=$here/sheet-a4-3x8.fr3
rows=${SHEET_BENCH_ROWS:-1000 10000 100000}
perPage=24
[ -x "$renderer" ] || { echo "talomir-render not found at $renderer (build it first)" >&2; exit 2; }
for tool in /usr/bin/time pdfinfo pdftoppm pdftotext zbarimg; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (packages time, poppler-utils, zbar-tools)" >&2; exit 2; }
done
mkdir -p "$work"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export TZ=${TZ:-:/etc/localtime}

fail() { echo "$*" >&2; exit 1; }

# Decodes the bar codes of one page and checks its first and last label.
check_page() {   # pdf page first-record last-record
  local pdf=$1 page=$2 first=$3 last=$4 png=$work/check-$2
  pdftoppm -r 300 -f "$page" -l "$page" -singlefile -png "$pdf" "$png"
  local codes text
  codes=$(zbarimg -q "$png.png" 2>/dev/null || true)
  text=$(pdftotext -f "$page" -l "$page" "$pdf" -)
  for r in "$first" "$last"; do
    local inv
    inv=$(printf 'INV%07d' "$r")
    grep -qx "CODE-128:$inv" <<<"$codes" || fail "page $page: Code 128 $inv not decoded"
    grep -qx "QR-Code:https://cloud.talomir.example/d/$inv/handbuch-v1.pdf" <<<"$codes" \
      || fail "page $page: QR code of $inv not decoded"
    grep -Eq "Inv\.-Nr\. $inv +Lfd\. $r( |\$)" <<<"$text" || fail "page $page: text of $inv missing"
  done
  grep -q "Bohrhammer SDS-plus, Größe" <<<"$text" || fail "page $page: name text missing"
  local n
  n=$(grep -c '^CODE-128:' <<<"$codes" || true)
  [ "$n" = "$((last - first + 1))" ] || fail "page $page: $n of $((last - first + 1)) Code 128 symbols decoded"
  rm -f "$png.png"
}

declare -A secs rss
for n in $rows; do
  csv=$work/sheet-$n.csv
  pdf=$work/sheet-$n.pdf
  "$here/label-data.sh" "$n" "$csv"
  /usr/bin/time -v -o "$work/time-$n.txt" "$renderer" "$template" --pdf "$pdf" \
      --data "Einzelartikel=$csv" 2> "$work/stderr-$n.txt" || { cat "$work/stderr-$n.txt" >&2; exit 1; }
  wall=$(sed -n 's/.*Elapsed (wall clock) time.*: //p' "$work/time-$n.txt")
  secs[$n]=$(echo "$wall" | awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
  rss[$n]=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time-$n.txt")
  pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
  expected=$(( (n + perPage - 1) / perPage ))
  [ "$pages" = "$expected" ] || fail "$n records: expected $expected pages, got '$pages'"
  check_page "$pdf" 1 1 $(( n < perPage ? n : perPage ))
  check_page "$pdf" "$pages" $(( (pages - 1) * perPage + 1 )) "$n"
  awk -v n="$n" -v s="${secs[$n]}" -v kb="${rss[$n]}" -v p="$pages" 'BEGIN {
    printf "%7d labels, %5d pages: %7.2f s  %8.0f labels/s  %6.1f us/label  peak %6.1f MB\n",
           n, p, s, (s > 0 ? n / s : 0), s / n * 1e6, kb / 1024 }'
  rm -f "$csv"
done

ok=1
if [ -n "${secs[10000]:-}" ]; then
  awk -v s="${secs[10000]}" 'BEGIN { r = (s > 0 ? 10000 / s : 1e9)
    printf "rate at 10,000 labels: %.0f labels/s (target >= 8000): %s\n", r, (r >= 8000 ? "ok" : "MISSED"); exit r >= 8000 ? 0 : 1 }' || ok=0
fi
if [ -n "${secs[10000]:-}" ] && [ -n "${secs[100000]:-}" ]; then
  awk -v a="${secs[10000]}" -v b="${secs[100000]}" 'BEGIN { q = (b / 100000) / (a / 10000)
    printf "time per label 100,000 / 10,000 records: %.2f (target <= 1.10): %s\n", q, (q <= 1.10 ? "ok" : "MISSED"); exit q <= 1.10 ? 0 : 1 }' || ok=0
fi
if [ -n "${rss[100000]:-}" ]; then
  awk -v kb="${rss[100000]}" 'BEGIN { m = kb / 1024
    printf "peak memory at 100,000 labels: %.1f MB (target < 100): %s\n", m, (m < 100 ? "ok" : "MISSED"); exit m < 100 ? 0 : 1 }' || ok=0
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
[ "$ok" = 1 ]
