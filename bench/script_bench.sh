#!/usr/bin/env bash
# Template script benchmark: the A4 sheet of 3 x 8 labels of the sheet
# benchmark rendered from CSV to PDF with talomir-render, once as it is and
# once with a two-line OnBeforePrint on the label (the name shown by a data
# value, the inventory number's font set by it). The two jobs run in turns, RUNS
# times each, and the medians are compared: the target is the script job
# within 15% of the job without it. Also checks that the script did its
# work: every tenth label has no name.
#
#   bench/script_bench.sh [PATH/TO/talomir-render] [WORK_DIR]
#
# SCRIPT_BENCH_ROWS (default 10000) and SCRIPT_BENCH_RUNS (default 5) set
# the number of labels and of runs.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
renderer=${1:-$here/../build/talomir-render}
work=${2:-$(mktemp -d)}
rows=${SCRIPT_BENCH_ROWS:-10000}
runs=${SCRIPT_BENCH_RUNS:-5}
[ -x "$renderer" ] || { echo "talomir-render not found at $renderer (build it first)" >&2; exit 2; }
for tool in /usr/bin/time pdfinfo pdftotext; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (packages time, poppler-utils)" >&2; exit 2; }
done
mkdir -p "$work"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export TZ=${TZ:-:/etc/localtime}
fail() { echo "$*" >&2; exit 1; }

plain=$here/sheet-a4-3x8.fr3
scripted=$work/sheet-script.fr3
# The handler, as the designer stores it in the template.
handler='procedure MasterData1OnBeforePrint(Sender: TfrxComponent);&#13;&#10;begin&#13;&#10;'
handler+='  memBezeichnung.Visible := &#60;Einzelartikel.&#34;LfdNr&#34;&#62; mod 10 &#60;&#62; 0;&#13;&#10;'
handler+='  if &#60;Einzelartikel.&#34;LfdNr&#34;&#62; mod 2 = 0 then memInventarNr.Font.Style := fsBold else memInventarNr.Font.Style := 0;&#13;&#10;'
handler+='end;&#13;&#10;&#13;&#10;begin&#13;&#10;&#13;&#10;end.'
sed -e "s|ScriptText.Text=\"begin&#13;&#10;&#13;&#10;end.\"|ScriptText.Text=\"${handler//&/\\&}\"|" \
    -e 's|<TfrxMasterData Name="MasterData1" |<TfrxMasterData Name="MasterData1" OnBeforePrint="MasterData1OnBeforePrint" |' \
    "$plain" > "$scripted"
grep -q 'OnBeforePrint="MasterData1OnBeforePrint"' "$scripted" && grep -q 'memInventarNr.Font.Style' "$scripted" \
  || fail "the template with the handler was not written"

csv=$work/sheet-$rows.csv
"$here/label-data.sh" "$rows" "$csv"

declare -A times
run() {   # name template
  local out=$work/$1.pdf
  /usr/bin/time -f '%e' -o "$work/time-$1.txt" "$renderer" "$2" --pdf "$out" --data "Einzelartikel=$csv" \
      2> "$work/stderr-$1.txt" || { cat "$work/stderr-$1.txt" >&2; exit 1; }
  times[$1]+="$(cat "$work/time-$1.txt") "
}
for ((i = 0; i < runs; i++)); do
  run plain "$plain"
  run script "$scripted"
done
! grep -q "Skript" "$work/stderr-script.txt" || { cat "$work/stderr-script.txt" >&2; fail "the script gave a note"; }
expected=$(( (rows + 23) / 24 ))
for job in plain script; do
  pages=$(pdfinfo "$work/$job.pdf" | awk '/^Pages:/ { print $2 }')
  [ "$pages" = "$expected" ] || fail "$job: expected $expected pages, got '$pages'"
done
names() { pdftotext "$1" - | grep -c "Bohrhammer SDS-plus" || true; }
[ "$(names "$work/plain.pdf")" = "$rows" ] || fail "plain: not every label has its name"
[ "$(names "$work/script.pdf")" = "$((rows - rows / 10))" ] || fail "script: the names of every tenth label are not hidden"

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
a=$(median <<<"${times[plain]}")
b=$(median <<<"${times[script]}")
echo "plain:  ${times[plain]}s (median $a s)"
echo "script: ${times[script]}s (median $b s)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
awk -v a="$a" -v b="$b" -v n="$rows" 'BEGIN { q = (a > 0 ? b / a : 1)
  printf "%d labels with a two-line OnBeforePrint / without: %.3f (target <= 1.15): %s\n", n, q, (q <= 1.15 ? "ok" : "MISSED")
  exit q <= 1.15 ? 0 : 1 }'
