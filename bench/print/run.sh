#!/usr/bin/env bash
# Print benchmark: starts a private CUPS server with a PDF queue, stops the
# queue so that jobs wait there, prints an A4 label sheet (3 x 8 labels with
# two codes each; 10,000 records by default) from CSV records to it, drawn on
# all cores as one PDF job and through Qt's print engine, and reports the
# time until the spooler has taken each job. Cancels the jobs and stops the
# server again.
#
#   bench/print/run.sh [BUILD_DIR] [RECORDS] [RUNS] [WORK_DIR]
#
# BUILD_DIR defaults to ./build; build the benchmark there first (a release
# build gives the figures that count):
#   cmake --build BUILD_DIR --target print_bench
# Settings: TLP_BENCH_CUPS_PORT (default 63697).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
records=${2:-10000}
runs=${3:-3}
work=${4:-$(mktemp -d)}
cups_port=${TLP_BENCH_CUPS_PORT:-63697}
bench=$build/bench/print/print_bench
[ -x "$bench" ] || { echo "print_bench not found in $build (cmake --build $build --target print_bench)" >&2; exit 2; }
mkdir -p "$work"
work=$(cd "$work" && pwd)

cups=$work/cups
trap '"$root/scripts/services/cups" stop "$cups"' EXIT
"$root/scripts/services/cups" start "$cups" "$cups_port" >/dev/null 2>&1
set -a
# shellcheck disable=SC1091
. "$cups/env"
set +a
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export TZ=${TZ:-:/etc/localtime}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/runtime}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$root/bench/label-data.sh" "$records" "$work/records.csv"
cupsdisable "$TLP_CUPS_QUEUE"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
status=0
"$bench" "$root/bench/sheet-a4-3x8.fr3" "$work/records.csv" "$TLP_CUPS_QUEUE" "$runs" || status=$?
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
cancel -a "$TLP_CUPS_QUEUE" 2>/dev/null || true
exit $status
