#!/usr/bin/env bash
# Writes the deterministic label data of the rendering benchmarks: a CSV file
# with a header and ROWS records of inventory number, item number, a name
# with a comma and an umlaut, and a 60-character link.
#
#   bench/label-data.sh ROWS FILE
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 ROWS FILE" >&2; exit 2; }
awk -v n="$1" 'BEGIN {
  print "InvNr,LfdNr,Bezeichnung,Link"
  for (i = 1; i <= n; i++) {
    inv = sprintf("INV%07d", i)
    printf "%s,%d,\"Bohrhammer SDS-plus, Größe %d\",https://cloud.talomir.example/d/%s/handbuch-v1.pdf\n", inv, i, i % 40, inv
  }
}' > "$2"
