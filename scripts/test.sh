#!/usr/bin/env bash
# Checks that includes point down the layers (scripts/check-layers.sh), then
# installs what is missing, builds and runs every test; then, when present,
# the compile check of the Windows platform code. Exits non-zero when any of
# them fails. The build folder (BUILD_DIR, default "build") is reused, so a
# second run only rebuilds what changed. JOBS (default: the number of cores)
# caps the parallel compile and test jobs, for machines shared with other work.
#
# SANITIZE=true (the default under CI, that is CI set and not "false") adds a
# second build with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of its own (SANITIZE_BUILD_DIR, default BUILD_DIR with "-sanitize"
# added) that runs the whole suite again; any report fails its test. Under CI
# scripts/fuzz.sh then builds the libFuzzer targets with clang and runs each
# for FUZZ_SECONDS (default 60); any finding fails the run.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
CI_RUN=false
[[ -n ${CI:-} && ${CI} != false ]] && CI_RUN=true
# The sanitizer build runs under CI unless SANITIZE=false says otherwise.
SANITIZE=${SANITIZE:-${CI_RUN}}

bash scripts/install-deps.sh

# Includes point down the layers only; said before the long build.
layers_ok=true
bash scripts/check-layers.sh || layers_ok=false
# Every translation catalogue holds every text with its source's placeholders,
# and every language the menu offers is complete.
translations_ok=true
python3 scripts/check-translations.py || translations_ok=false

stage_start=${SECONDS}
stage() { # name: prints how long the stage that ends took
    echo "test.sh: ${1} took $((SECONDS - stage_start)) s"
    stage_start=${SECONDS}
}

cmake -G Ninja -S . -B "${BUILD_DIR}"
cmake --build "${BUILD_DIR}" -j "${JOBS}"

status=0
[[ ${layers_ok} == true ]] || status=1
[[ ${translations_ok} == true ]] || status=1
# A run that finds no test is a broken registration, not a pass.
(cd "${BUILD_DIR}" && ctest --output-on-failure --no-tests=error -j"${JOBS}") || status=1

if [[ -f scripts/check-windows-platform.sh ]]; then
    bash scripts/check-windows-platform.sh || status=1
fi
stage "the build and the suite"

if [[ ${SANITIZE} != false ]]; then
    SANITIZE_BUILD_DIR=${SANITIZE_BUILD_DIR:-${BUILD_DIR}-sanitize}
    # A report ends the process with an error, so the test fails and its
    # output (with the report) is shown; leaks count as findings too.
    symbolizer=$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)
    if cmake -G Ninja -S . -B "${SANITIZE_BUILD_DIR}" -DNORVALE_SANITIZE=ON >/dev/null &&
        cmake --build "${SANITIZE_BUILD_DIR}" -j "${JOBS}"; then
        (
            cd "${SANITIZE_BUILD_DIR}"
            export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1
            export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
            [[ -n ${symbolizer} ]] && export ASAN_SYMBOLIZER_PATH=${symbolizer}
            ctest --output-on-failure --no-tests=error -j"${JOBS}" && exit 0
            # The leak checker's own thread-stopping helper rarely crashes at
            # exit ("Tracer caught signal 11"), a fault of the sanitizer
            # runtime rather than of the test. A test that failed only that
            # way, with all its checks passed and no report, runs once more;
            # every other failure stands.
            again=()
            while IFS=: read -r _ name; do
                output=$(awk -v t="${name}" '$0 == "Test: " t || $0 ~ "/[0-9]+ Test: " t "$" { on = 1 }
                    on { print } on && /^<end of output>/ { exit }' Testing/Temporary/LastTest.log)
                if grep -q 'LeakSanitizer has encountered a fatal error' <<<"${output}" &&
                    grep -q '^Totals: .* 0 failed' <<<"${output}" &&
                    ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:' <<<"${output}"; then
                    again+=("${name}")
                else
                    exit 1
                fi
            done <Testing/Temporary/LastTestsFailed.log
            [[ ${#again[@]} -gt 0 ]] || exit 1
            echo "test.sh: the leak checker crashed at the end of ${again[*]}; running once more"
            ctest --output-on-failure -R "^($(IFS='|'; echo "${again[*]}"))\$"
        ) || { echo "test.sh: the sanitizer run FAILED" >&2; status=1; }
    else
        echo "test.sh: the sanitizer build FAILED" >&2
        status=1
    fi
    stage "the sanitizer build and run"
fi

if ${CI_RUN}; then
    bash scripts/fuzz.sh || { echo "test.sh: the fuzzers FAILED" >&2; status=1; }
    stage "the fuzzers"
fi

if [[ ${status} -ne 0 ]]; then
    echo "test.sh: FAILED (see above)" >&2
fi
exit "${status}"
