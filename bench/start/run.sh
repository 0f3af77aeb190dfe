#!/usr/bin/env bash
# Start-to-printed benchmark: starts a private MariaDB and a private CUPS
# server with a PDF queue, then runs the program as the host does for one
# article label (/AUTOPRINT /UNATTENDED) on the demo installation, once with
# its SQLite file and once with the same data on MariaDB, and once without
# /AUTOPRINT to time the window. Prints the phases of a run, the time from
# process start to exit (target: under 300 ms on MariaDB) and to the painted
# window (under 300 ms), and the machine's load. Stops the servers again.
#
#   bench/start/run.sh [BUILD_DIR] [RUNS] [WORK_DIR]
#
# BUILD_DIR defaults to ./build; build the benchmark there first
# (a release build gives the figures that count):
#   cmake --build BUILD_DIR --target start_bench
# RUNS defaults to 10 per case. TLP_BENCH_PROGRAM runs another build of the
# program (for a before/after comparison). Ports: TLP_BENCH_MARIADB_PORT
# (default 23987), TLP_BENCH_CUPS_PORT (63687).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-10}
work=${3:-$(mktemp -d)}
db_port=${TLP_BENCH_MARIADB_PORT:-23987}
cups_port=${TLP_BENCH_CUPS_PORT:-63687}
bench=$build/bench/start/start_bench
program=${TLP_BENCH_PROGRAM:-$build/TalomirLabelPrint}
[ -x "$bench" ] || { echo "start_bench not found in $build (cmake --build $build --target start_bench)" >&2; exit 2; }
[ -x "$program" ] || { echo "program not found: $program" >&2; exit 2; }
mkdir -p "$work"
work=$(cd "$work" && pwd)

server=$work/mariadb
cups=$work/cups
trap '"$root/scripts/services/mariadb" stop "$server"; "$root/scripts/services/cups" stop "$cups"' EXIT
"$root/scripts/services/mariadb" start "$server" "$db_port" >/dev/null
"$root/scripts/services/cups" start "$cups" "$cups_port" >/dev/null 2>&1
set -a
# shellcheck disable=SC1091
. "$server/env"
# shellcheck disable=SC1091
. "$cups/env"
set +a
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export TZ=${TZ:-:/etc/localtime}
export LC_ALL=${LC_ALL:-C.UTF-8}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/runtime}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

echo "program: $program"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
status=0
"$bench" "$program" "$runs" || status=$?
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
exit $status
