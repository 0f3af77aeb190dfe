#!/usr/bin/env bash
# Range print benchmark: starts a private MariaDB server, fills it with 500
# articles and 10,000 items (accessories, parts lists, label texts), prints
# the whole range through the article page to PDF and reports the time from
# the print command to the last page and the statements sent. Target: under
# 2 seconds. Stops the server again.
#
#   bench/labels/run.sh [BUILD_DIR] [WORK_DIR]
#
# BUILD_DIR defaults to ./build; build the benchmark there first
# (a release build gives the figures that count):
#   cmake --build BUILD_DIR --target labels_range_bench
# Settings: TLP_BENCH_MARIADB_PORT (default 23977); TLP_BENCH_ODBC_BLOCKS=0
# reads results value by value, for comparison.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=${2:-$(mktemp -d)}
port=${TLP_BENCH_MARIADB_PORT:-23977}
bench=$build/bench/labels/labels_range_bench
[ -x "$bench" ] || { echo "labels_range_bench not found in $build (cmake --build $build --target labels_range_bench)" >&2; exit 2; }
command -v pdfinfo >/dev/null || { echo "pdfinfo is missing (poppler-utils)" >&2; exit 2; }
mkdir -p "$work"
work=$(cd "$work" && pwd)

server=$work/mariadb
trap '"$root/scripts/services/mariadb" stop "$server"' EXIT
"$root/scripts/services/mariadb" start "$server" "$port" >/dev/null
set -a
# shellcheck disable=SC1091
. "$server/env"
set +a
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export TZ=${TZ:-:/etc/localtime}
export LC_ALL=${LC_ALL:-C.UTF-8}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/runtime}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

pdf=$work/range.pdf
status=0
"$bench" "$pdf" || status=$?
if [ -f "$pdf" ]; then
  pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
  echo "PDF: $pdf, $pages pages, $(du -k "$pdf" | cut -f1) KB"
  [ "$pages" = "10000" ] || { echo "expected 10000 pages" >&2; status=1; }
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
exit $status
