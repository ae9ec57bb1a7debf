#!/usr/bin/env bash
# Measures the web page in Debian's headless Chromium, served by
# scripts/serve-web.py: what a first and a repeat visit transfer, and the time
# from navigation to the first painted window (cold beside an empty Qt window
# built with the same Qt, warm, offline, and on two throttled links), and
# its memory. Builds the site and the empty window's site with the wasm
# preset first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [[ ! -f tests/web/node_modules/.package-lock.json ]]; then
  npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
fi
scripts/configure.sh wasm
cmake --build --preset wasm --target site empty-site >/dev/null
node bench/web/web_page.mjs build/wasm/site build/wasm/empty-site "${RUNS:-9}"
