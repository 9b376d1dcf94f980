#!/usr/bin/env bash
# Serves the built page (build/web/site) on a loopback port: tools/serve-web.sh [PORT] (8080).
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
site=build/web/site
[ -f "$site/index.html" ] || { echo "no page in $site: build it with cmake --build --preset web" >&2; exit 2; }
echo "Cindralo: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
