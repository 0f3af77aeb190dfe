#!/usr/bin/env bash
# Item search benchmark: starts a private MariaDB server, fills it with 5,000
# articles and 100,000 items, types 200 texts into the search dialog and
# reports the time from each key to the repainted grid (median and 95th
# percentile; targets 50 ms and 150 ms), where the time goes and the
# statements sent. Stops the server again.
#
#   bench/ui/run.sh [BUILD_DIR] [WORK_DIR]
#
# Build the benchmark first (a release build gives the figures that count):
#   cmake --build BUILD_DIR --target ui_search_bench
# Settings: TLP_BENCH_MARIADB_PORT (default 23979).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=${2:-$(mktemp -d)}
port=${TLP_BENCH_MARIADB_PORT:-23979}
bench=$build/bench/ui/ui_search_bench
[ -x "$bench" ] || { echo "ui_search_bench not found in $build (cmake --build $build --target ui_search_bench)" >&2; exit 2; }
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
"$bench"
