#!/usr/bin/env bash
# Runs every benchmark on data it generates in a temporary folder and prints
# a table, the machine-readable lines "BENCH <name> <value> <unit>" and
# "RATIO <name> <value>", and each goal as met or missed.
#
#   bench/run.sh            full sizes (about 11 minutes on 8 cores)
#   bench/run.sh --quick    small data, about a minute
#
# Sizes can be set through the environment: SCAN_FILES, SCAN_FOLDERS,
# SCAN_DUPLICATES, CATALOGUE_ROWS, MONITOR_FILES, OCR_ROUNDS.
# Builds into build-bench (Release) when needed. The peers (jdupes, tesseract
# with its Simplified Chinese data) are installed through apt-get when missing;
# without them their comparisons are skipped.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$repo/build-bench
quick=0
for arg in "$@"; do
    case $arg in
        --quick) quick=1 ;;
        -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
        *) echo "unknown argument: $arg" >&2; exit 2 ;;
    esac
done

if [ $quick = 1 ]; then
    : "${SCAN_FILES:=10000}" "${SCAN_FOLDERS:=200}" "${SCAN_DUPLICATES:=100}"
    : "${CATALOGUE_ROWS:=50000}" "${MONITOR_FILES:=2000}" "${OCR_ROUNDS:=3}"
else
    : "${SCAN_FILES:=100000}" "${SCAN_FOLDERS:=2000}" "${SCAN_DUPLICATES:=300}"
    : "${CATALOGUE_ROWS:=1000000}" "${MONITOR_FILES:=10000}" "${OCR_ROUNDS:=7}"
fi

say() { printf '== %s\n' "$*" >&2; }

# --- build ---------------------------------------------------------------
targets="bench_scan bench_catalogue gen-catalogue bench_filelist bench_ocr bench_monitor"
if [ ! -f "$build/build.ninja" ]; then
    say "configuring $build (Release)"
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
fi
say "building the benchmarks"
ninja -C "$build" $targets >/dev/null || { echo "build failed" >&2; exit 1; }
bin=$build/bin

# --- peers ---------------------------------------------------------------
need=()
command -v jdupes >/dev/null || need+=(jdupes)
command -v tesseract >/dev/null || need+=(tesseract-ocr)
[ -n "$(ls /usr/share/tesseract-ocr/*/tessdata/chi_sim.traineddata 2>/dev/null)" ] || need+=(tesseract-ocr-chi-sim)
if [ ${#need[@]} -gt 0 ]; then
    say "installing the peers: ${need[*]}"
    if [ "$(id -u)" = 0 ]; then
        apt-get install -y -q "${need[@]}" >/dev/null 2>&1 \
            || { apt-get update -q >/dev/null 2>&1 && apt-get install -y -q "${need[@]}" >/dev/null 2>&1; } \
            || say "could not install ${need[*]}: their comparisons are skipped"
    else
        sudo -n apt-get install -y -q "${need[@]}" >/dev/null 2>&1 \
            || say "could not install ${need[*]} (needs root): their comparisons are skipped"
    fi
fi

# --- work folder ---------------------------------------------------------
work=$(mktemp -d "${TMPDIR:-/tmp}/norvale-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
results=$work/results.txt
: >"$results"
run() { "$@" 2> >(sed 's/^/   /' >&2) | tee -a "$results"; }
ms_now() { date +%s%N | awk '{ printf "%.3f", $1 / 1e6 }'; }

# --- 1. scan -------------------------------------------------------------
say "scan: generating $SCAN_FILES files in $SCAN_FOLDERS folders"
run "$bin/bench_scan" gen "$work/tree" --files "$SCAN_FILES" --folders "$SCAN_FOLDERS" \
    --duplicates "$SCAN_DUPLICATES" --depth 6 || exit 1
say "scan: read and write limits"
run "$bin/bench_scan" limits "$work/tree" "$work"
rm -f "$work"/write-*.db*
say "scan: first scan, rescan, rescan after touching 1 %"
run "$bin/bench_scan" scan "$work/tree" "$work/scan.db" first
run "$bin/bench_scan" scan "$work/tree" "$work/scan.db" rescan
run "$bin/bench_scan" touch "$work/tree" 0.01
run "$bin/bench_scan" scan "$work/tree" "$work/scan.db" rescan_touched
rm -f "$work"/scan.db*
if command -v jdupes >/dev/null; then
    say "scan: the peer, jdupes -r -m"
    jdupes -r -m "$work/tree" >/dev/null 2>&1 # same warm cache as the scans
    t0=$(ms_now); jdupes -r -m "$work/tree" >"$work/jdupes.txt" 2>/dev/null; t1=$(ms_now)
    echo "BENCH scan.jdupes $(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }') ms" | tee -a "$results"
    sed 's/^/   /' "$work/jdupes.txt" >&2
fi
rm -rf "$work/tree"

# --- 2. the catalogue ----------------------------------------------------
say "catalogue: generating $CATALOGUE_ROWS rows"
t0=$(ms_now)
"$bin/gen-catalogue" --out "$work/catalogue/norvale.db" --files "$CATALOGUE_ROWS" \
    --duplicate-groups $((CATALOGUE_ROWS * 3 / 100)) 2> >(sed 's/^/   /' >&2) || exit 1
t1=$(ms_now)
echo "BENCH catalogue.generate $(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }') ms" | tee -a "$results"

# --- 3. the file list ----------------------------------------------------
say "file list over the catalogue"
run env QT_QPA_PLATFORM=offscreen "$bin/bench_filelist" --catalogue "$work/catalogue/norvale.db"

say "catalogue operations beside their raw SQL"
run "$bin/bench_catalogue" "$work/catalogue/norvale.db"
rm -rf "$work/catalogue"

# --- 4. OCR --------------------------------------------------------------
if [ -f "$bin/models/PP-OCRv4_det.onnx" ]; then
    say "OCR: OcrEngine at 1 and 4 threads, the bare networks and tesseract on 35 rendered images"
    run env QT_QPA_PLATFORM=offscreen "$bin/bench_ocr" "$work/ocr" "$bin/models" "$OCR_ROUNDS"
else
    say "OCR: no models in $bin/models, skipped"
fi

# --- 5. live monitor -----------------------------------------------------
say "live monitor: $MONITOR_FILES files created in 10 bursts"
run "$bin/bench_monitor" "$work/monitor" "$MONITOR_FILES" 10

# --- summary -------------------------------------------------------------
echo
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(awk '/MemTotal/ { printf "%.0f GiB RAM", $2 / 1048576 }' /proc/meminfo), load $(cut -d' ' -f1-3 /proc/loadavg)"
awk -f "$repo/bench/summary.awk" "$results"
