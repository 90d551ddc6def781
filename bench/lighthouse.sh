#!/usr/bin/env bash
# Lighthouse's four scores for the web build (performance, accessibility, best practices, SEO),
# on a phone and on a desktop, with the site served as `make play-web` serves it (Python's
# http.server on build-web/site) and Debian's Chromium; figures in web_page.md. It measures and
# never fails. Lighthouse comes from npm, at the version pinned here (12 runs on Node 20), into
# bench/.lighthouse/, on first use.
# Usage: bench/lighthouse.sh [site folder] [runs of each]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
site=$(realpath "${1:-build-web/site}")
runs=${2:-3}
version=12.2.3
tools="$here/.lighthouse"
lighthouse="$tools/node_modules/.bin/lighthouse"
work=$(mktemp -d)
server=""
cleanup() {
    if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

if [ ! -f "$site/index.html" ]; then
    echo "no web build in $site: \`make web\` makes it" >&2
    exit 1
fi
if [ "$(node -p "try { require('$tools/node_modules/lighthouse/package.json').version } catch { '' }")" != "$version" ]; then
    echo "Installing lighthouse@$version from the npm registry into $tools" >&2
    mkdir -p "$tools"
    npm install --prefix "$tools" --no-audit --no-fund --no-save --loglevel=error "lighthouse@$version" >&2
fi

# The server picks a free port and names it on its first line.
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" > "$work/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server.log")
    [ -n "$port" ] && break
    sleep 0.1
done
url="http://127.0.0.1:$port/"

export CHROME_PATH=${CHROMIUM:-/usr/bin/chromium}
flags="--headless=new --no-sandbox --disable-gpu --no-first-run --disable-background-networking --disable-component-update --disable-sync"
echo "Lighthouse $version, $("$CHROME_PATH" --version 2>/dev/null), $url"
for form in mobile desktop; do
    preset=()
    [ "$form" = desktop ] && preset=(--preset=desktop)
    for run in $(seq "$runs"); do
        report="$work/$form-$run.json"
        "$lighthouse" "$url" "${preset[@]}" --quiet --output=json --output-path="$report" --chrome-flags="$flags" \
            --only-categories=performance,accessibility,best-practices,seo
        # The scores, and the audits that cost any of them points.
        node -e '
            const report = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
            const scores = Object.values(report.categories).map((c) => `${c.title} ${c.score === null ? "none" : Math.round(c.score * 100)}`);
            const failing = Object.values(report.categories).flatMap((c) => c.auditRefs)
                .filter((ref) => ref.weight > 0 && report.audits[ref.id].score !== null && report.audits[ref.id].score < 1)
                .map((ref) => ref.id);
            const lcp = report.audits["largest-contentful-paint"].displayValue || "none";
            console.log(`${process.argv[2]} run ${process.argv[3]}: ${scores.join(", ")}; LCP ${lcp}` +
                        (failing.length ? `; short of full marks: ${[...new Set(failing)].join(", ")}` : ""));
        ' "$report" "$form" "$run"
    done
done
