#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; then, when present,
# the compile check of the Windows platform code. Exits non-zero when any of
# them fails. The build folder (BUILD_DIR, default "build") is reused, so a
# second run only rebuilds what changed. JOBS (default: the number of cores)
# caps the parallel compile and test jobs, for machines shared with other work.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}

bash scripts/install-deps.sh

cmake -G Ninja -S . -B "${BUILD_DIR}"
cmake --build "${BUILD_DIR}" -j "${JOBS}"

status=0
# A run that finds no test is a broken registration, not a pass.
(cd "${BUILD_DIR}" && ctest --output-on-failure --no-tests=error -j"${JOBS}") || status=1

if [[ -f scripts/check-windows-platform.sh ]]; then
    bash scripts/check-windows-platform.sh || status=1
fi

if [[ ${status} -ne 0 ]]; then
    echo "test.sh: FAILED (see above)" >&2
fi
exit "${status}"
