#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in a build folder of their
# own and runs each for a bounded time, starting from its committed seeds in
# fuzz/corpus/<target>/. What a run discovers goes to a scratch folder, never
# into the committed seeds. Any finding (a crash, a sanitizer report, a broken
# oracle, a hang, running out of memory) fails the run and names the input
# saved for reproducing it.
#
#   FUZZ_SECONDS     run time of each target (default 60)
#   FUZZ_BUILD_DIR   build folder (default: BUILD_DIR with "-fuzz" added)
#   FUZZ_TARGETS     the targets to run, separated by spaces (default: all)
#   JOBS             targets built and run at once (default: the number of cores)
#
# Reproduce a finding: <build>/bin/<target> <saved input>
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
FUZZ_BUILD_DIR=${FUZZ_BUILD_DIR:-${BUILD_DIR:-build}-fuzz}
JOBS=${JOBS:-$(nproc)}
CLANG_CXX=${CLANG_CXX:-clang++-14}
CLANG_CC=${CLANG_CC:-clang-14}

command -v "${CLANG_CXX}" >/dev/null || {
    echo "fuzz: ${CLANG_CXX} not found (scripts/install-deps.sh installs clang-14)" >&2
    exit 1
}
[[ ${FUZZ_SECONDS} =~ ^[0-9]+$ && ${FUZZ_SECONDS} -gt 0 ]] || {
    echo "fuzz: FUZZ_SECONDS must be a positive number of seconds, not '${FUZZ_SECONDS}'" >&2
    exit 1
}

cmake -G Ninja -S . -B "${FUZZ_BUILD_DIR}" -DNORVALE_FUZZ=ON \
    -DCMAKE_CXX_COMPILER="${CLANG_CXX}" -DCMAKE_C_COMPILER="${CLANG_CC}" >/dev/null
cmake --build "${FUZZ_BUILD_DIR}" --target norvale_fuzzers -j "${JOBS}"

if [[ -n ${FUZZ_TARGETS:-} ]]; then
    read -ra targets <<<"${FUZZ_TARGETS}"
else
    targets=()
    for dir in fuzz/corpus/*/; do
        targets+=("$(basename "${dir}")")
    done
fi

out=$(mktemp -d)
trap 'rm -rf "${out}"' EXIT
mkdir -p "${FUZZ_BUILD_DIR}/findings"
artifacts=$(cd "${FUZZ_BUILD_DIR}/findings" && pwd)

symbolizer=$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
[[ -n ${symbolizer} ]] && export ASAN_SYMBOLIZER_PATH=${symbolizer}
export QT_QPA_PLATFORM=offscreen

# One target: its discoveries go to a fresh folder listed first, the seeds are
# only read. A unit taking over 30 s is a hang.
run_target() {
    local name=$1 bin=${FUZZ_BUILD_DIR}/bin/$1
    [[ -x ${bin} && -d fuzz/corpus/${name} ]] || {
        echo "fuzz: no target or no seeds for '${name}'" >"${out}/${name}.log"
        return 1
    }
    mkdir -p "${out}/${name}.corpus"
    "${bin}" -max_total_time="${FUZZ_SECONDS}" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="${artifacts}/${name}-" "${out}/${name}.corpus" "fuzz/corpus/${name}" \
        >"${out}/${name}.log" 2>&1
}

start=${SECONDS}
for name in "${targets[@]}"; do
    while [[ $(jobs -rp | wc -l) -ge ${JOBS} ]]; do
        wait -n || true
    done
    (
        rc=0
        run_target "${name}" || rc=$?
        echo "${rc}" >"${out}/${name}.rc"
    ) &
done
wait

failed=()
for name in "${targets[@]}"; do
    rc=$(cat "${out}/${name}.rc" 2>/dev/null || echo 1)
    stats=$(grep -E '^stat::(number_of_executed_units|new_units_added)' "${out}/${name}.log" 2>/dev/null |
        sed 's/^stat:://' | tr '\n' ' ' || true)
    if [[ ${rc} -eq 0 ]]; then
        echo "fuzz: ${name}: no finding in ${FUZZ_SECONDS} s (${stats% })"
    else
        failed+=("${name}")
        echo "fuzz: ${name}: FINDING (exit ${rc}); its log ends:" >&2
        tail -n 60 "${out}/${name}.log" >&2
    fi
done
echo "fuzz: ${#targets[@]} targets in $((SECONDS - start)) s"
if [[ ${#failed[@]} -ne 0 ]]; then
    echo "fuzz: FAILED: ${failed[*]}; inputs saved in ${artifacts}" >&2
    exit 1
fi
