#!/usr/bin/env bash
# Starts or stops the tests' own PostgreSQL cluster: a temporary folder, a Unix socket in
# it and no TCP port, so that no system service is needed or touched. Run as root, the
# server runs as nobody (it refuses root). Usage: postgresql_cluster.sh start|stop URL_FILE
# — start writes the URL of its empty database "tavi_test" to URL_FILE; stop removes all.
set -euo pipefail
action=$1
url_file=$2
bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [[ -z "$bindir" ]]; then
  echo "postgresql_cluster.sh: no PostgreSQL server is installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

as_owner() {
  if [[ $(id -u) -eq 0 ]]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  else
    "$@"
  fi
}

folder_of() { sed -n 's/.*host=\([^&]*\).*/\1/p' "$url_file"; }

stop() {
  [[ -f "$url_file" ]] || return 0
  local folder
  folder=$(folder_of)
  if [[ -n "$folder" && -d "$folder/data" ]]; then
    as_owner "$bindir/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$folder"
  fi
  rm -f "$url_file"
}

case "$action" in
  start)
    stop
    folder=$(mktemp -d /tmp/tavi-postgresql.XXXXXX)
    [[ $(id -u) -ne 0 ]] || chown nobody:nogroup "$folder"
    as_owner "$bindir/initdb" -D "$folder/data" -U tavi --auth=trust -E UTF8 --locale=C.UTF-8 >"$folder/initdb.log" 2>&1 ||
      { cat "$folder/initdb.log" >&2; exit 1; }
    as_owner "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
      -o "-c listen_addresses= -k $folder -c fsync=off -c max_connections=200" start >/dev/null ||
      { cat "$folder/server.log" >&2; exit 1; }
    as_owner "$bindir/createdb" -h "$folder" -U tavi tavi_test
    mkdir -p "$(dirname "$url_file")"
    echo "postgresql:///tavi_test?host=$folder&user=tavi" >"$url_file"
    ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop URL_FILE" >&2; exit 2 ;;
esac
