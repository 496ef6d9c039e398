#!/usr/bin/env bash
# Runs every benchmark on data it generates in a temporary folder and prints
# a table, the machine-readable lines "BENCH <name> <value> <unit>" and
# "RATIO <name> <value>", and each goal as met or missed.
#
#   bench/run.sh            full sizes (catalogues of 1 and 5 million files,
#                           a copy of /usr/share and /usr/lib; about an hour
#                           on 8 shared cores, 8 GiB of free disk)
#   bench/run.sh --quick    small data, a few minutes
#
# Sizes can be set through the environment: SCAN_FILES, SCAN_FOLDERS,
# SCAN_DUPLICATES, SCAN_ROUNDS, CATALOGUE_ROWS, CATALOGUE_ROWS_LARGE,
# REAL_TREE (folders copied for the real-tree scan; empty skips it),
# MONITOR_FILES, OCR_ROUNDS, THUMB_IMAGES.
# Builds into build-bench (Release) when needed. The peers (jdupes, tesseract
# with its Simplified Chinese data) are installed through apt-get when missing;
# without them their comparisons are skipped, and the run says so loudly.
# A scan that reports errors, or leaves a catalogue that fails its integrity
# checks or lacks an index or trigger of the schema, fails the run.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$repo/build-bench
quick=0
for arg in "$@"; do
    case $arg in
        --quick) quick=1 ;;
        -h|--help) sed -n '2,21p' "$0"; exit 0 ;;
        *) echo "unknown argument: $arg" >&2; exit 2 ;;
    esac
done

if [ $quick = 1 ]; then
    : "${SCAN_FILES:=10000}" "${SCAN_FOLDERS:=200}" "${SCAN_DUPLICATES:=100}" "${SCAN_ROUNDS:=3}"
    : "${CATALOGUE_ROWS:=50000}" "${CATALOGUE_ROWS_LARGE:=100000}" "${MONITOR_FILES:=2000}" "${OCR_ROUNDS:=3}"
    : "${REAL_TREE=/usr/share/doc}"
    : "${THUMB_IMAGES:=2000}"
else
    : "${SCAN_FILES:=100000}" "${SCAN_FOLDERS:=2000}" "${SCAN_DUPLICATES:=300}" "${SCAN_ROUNDS:=3}"
    : "${CATALOGUE_ROWS:=1000000}" "${CATALOGUE_ROWS_LARGE:=5000000}" "${MONITOR_FILES:=10000}" "${OCR_ROUNDS:=7}"
    : "${REAL_TREE=/usr/share /usr/lib}"
    : "${THUMB_IMAGES:=10000}"
fi

say() { printf '== %s\n' "$*" >&2; }

# --- build ---------------------------------------------------------------
targets="bench_scan bench_catalogue gen-catalogue bench_filelist bench_ocr bench_monitor bench_thumbscroll"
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
load_at_start=$(cut -d' ' -f1-3 /proc/loadavg)
: >"$results"
run() { "$@" 2> >(sed 's/^/   /' >&2) | tee -a "$results"; }
ms_now() { date +%s%N | awk '{ printf "%.3f", $1 / 1e6 }'; }

median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { if (NR) print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
value_of() { awk -v k="$1" '$1 == "BENCH" && $2 == k { v = $3 } END { print v }' "$2"; }
failed=0
fail() { say "FAILED: $*"; failed=1; }

# First scans of a tree, each into a fresh catalogue, SCAN_ROUNDS times; the
# medians as "<prefix>.first" and "<prefix>.first_duplicate_groups". The last
# catalogue stays at $2 for the rescans.
first_scans() { # tree catalogue prefix
    local times=() groups=() out=$work/scan-run.txt
    for i in $(seq 1 "$SCAN_ROUNDS"); do
        rm -f "$2" "$2"-wal "$2"-shm
        "$bin/bench_scan" scan "$1" "$2" first 2> >(sed 's/^/   /' >&2) >"$out" || fail "first scan $i of $1"
        times+=("$(value_of scan.first "$out")")
        groups+=("$(value_of scan.first_duplicate_groups "$out")")
        echo "BENCH $3.first_run$i ${times[-1]} ms" | tee -a "$results"
    done
    grep -E '^BENCH scan\.first_(groups|peak_rss) ' "$out" | sed "s/^BENCH scan\./BENCH $3./" | tee -a "$results"
    echo "BENCH $3.first $(median "${times[@]}") ms" | tee -a "$results"
    echo "BENCH $3.first_duplicate_groups $(median "${groups[@]}") ms" | tee -a "$results"
}

# jdupes -r -m on the same tree and warm cache, SCAN_ROUNDS times, median.
peer_scans() { # tree prefix
    if ! command -v jdupes >/dev/null; then
        say "NOTE: jdupes is not installed (apt-get install jdupes): the comparison with it is SKIPPED"
        return
    fi
    jdupes -r -m "$1" >/dev/null 2>&1 # the same warm cache as the scans
    local times=() t0 t1
    for i in $(seq 1 "$SCAN_ROUNDS"); do
        t0=$(ms_now); jdupes -r -m "$1" >"$work/jdupes.txt" 2>/dev/null; t1=$(ms_now)
        times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }')")
    done
    echo "BENCH $2.jdupes_runs ${times[*]// /,} ms" >&2
    echo "BENCH $2.jdupes $(median "${times[@]}") ms" | tee -a "$results"
    sed 's/^/   /' "$work/jdupes.txt" >&2
}

# --- 1. scan -------------------------------------------------------------
say "scan: generating $SCAN_FILES files in $SCAN_FOLDERS folders"
run "$bin/bench_scan" gen "$work/tree" --files "$SCAN_FILES" --folders "$SCAN_FOLDERS" \
    --duplicates "$SCAN_DUPLICATES" --depth 6 || exit 1
say "scan: read and write limits"
run "$bin/bench_scan" limits "$work/tree" "$work"
rm -f "$work"/write-*.db*
say "scan: $SCAN_ROUNDS first scans, rescan, rescan after touching 1 %"
first_scans "$work/tree" "$work/scan.db" scan
run "$bin/bench_scan" scan "$work/tree" "$work/scan.db" rescan || fail "rescan"
run "$bin/bench_scan" touch "$work/tree" 0.01
run "$bin/bench_scan" scan "$work/tree" "$work/scan.db" rescan_touched || fail "rescan after touching"
rm -f "$work"/scan.db*
say "scan: the peer, jdupes -r -m, $SCAN_ROUNDS times"
peer_scans "$work/tree" scan
rm -rf "$work/tree"

# --- 1b. a real tree -----------------------------------------------------
if [ -n "$REAL_TREE" ]; then
    say "real tree: copying $REAL_TREE"
    mkdir -p "$work/real"
    for d in $REAL_TREE; do cp -r "$d" "$work/real/$(echo "$d" | tr / _)" 2>/dev/null; done
    echo "BENCH real.entries $(find "$work/real" | wc -l) entries" | tee -a "$results"
    echo "BENCH real.bytes $(du -sm "$work/real" | cut -f1) MiB" | tee -a "$results"
    first_scans "$work/real" "$work/real.db" real
    "$bin/bench_scan" scan "$work/real" "$work/real.db" rescan 2> >(sed 's/^/   /' >&2) \
        | sed 's/^BENCH scan\./BENCH real./' | tee -a "$results"
    [ "${PIPESTATUS[0]}" = 0 ] || fail "rescan of the real tree"
    rm -f "$work"/real.db*
    peer_scans "$work/real" real
    rm -rf "$work/real"
else
    say "real tree: REAL_TREE is empty, SKIPPED"
fi

# --- 2. the catalogues, 3. the file list ---------------------------------
catalogue() { # rows prefix filelist-prefix
    say "catalogue: generating $1 rows"
    local t0 t1
    t0=$(ms_now)
    "$bin/gen-catalogue" --out "$work/$2/norvale.db" --files "$1" \
        --duplicate-groups $(($1 * 3 / 100)) 2> >(sed 's/^/   /' >&2) || exit 1
    t1=$(ms_now)
    echo "BENCH $2.generate $(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }') ms" | tee -a "$results"
    echo "BENCH $2.size $(du -sm "$work/$2" | cut -f1) MiB" | tee -a "$results"
    say "file list over the catalogue of $1 rows"
    run env QT_QPA_PLATFORM=offscreen "$bin/bench_filelist" --catalogue "$work/$2/norvale.db" \
        $(($1 < 1000000 ? $1 : 1000000)) "$3"
    say "catalogue operations beside raw SQL, $1 rows"
    run "$bin/bench_catalogue" "$work/$2/norvale.db" 5 "$2"
    rm -rf "${work:?}/$2"
}
catalogue "$CATALOGUE_ROWS" catalogue filelist
catalogue "$CATALOGUE_ROWS_LARGE" catalogue_large filelist_large

# --- 3b. the icon view over photos ---------------------------------------
say "icon view: scrolling large icons over $THUMB_IMAGES generated photos"
run env QT_QPA_PLATFORM=offscreen "$bin/bench_thumbscroll" "$work/thumbs" "$THUMB_IMAGES" \
    || { echo "bench_thumbscroll failed" >&2; exit 1; }
rm -rf "$work/thumbs"

# --- 4. OCR --------------------------------------------------------------
if [ -f "$bin/models/PP-OCRv4_det.onnx" ]; then
    say "OCR: OcrEngine at 1 and 4 threads, the bare networks and tesseract on 36 rendered images"
    run env QT_QPA_PLATFORM=offscreen "$bin/bench_ocr" "$work/ocr" "$bin/models" "$OCR_ROUNDS" || fail "OCR"
else
    say "NOTE: no models in $bin/models: the OCR benchmark is SKIPPED"
fi

# --- 5. live monitor -----------------------------------------------------
say "live monitor: $MONITOR_FILES files created in 10 bursts"
run "$bin/bench_monitor" "$work/monitor" "$MONITOR_FILES" 10

# --- summary -------------------------------------------------------------
echo
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(awk '/MemTotal/ { printf "%.0f GiB RAM", $2 / 1048576 }' /proc/meminfo), load $(cut -d' ' -f1-3 /proc/loadavg) (at the start: $load_at_start)"
awk -v quick=$quick -f "$repo/bench/summary.awk" "$results"
if [ $failed = 1 ]; then
    echo "FAILED: a step of the run went wrong (see the FAILED lines above); its figures are not to be used" >&2
    exit 1
fi
