#!/usr/bin/env bash
# Installs what is missing, builds and starts Norvale. Arguments are passed on
# to the executable. The build folder is BUILD_DIR, default "build".
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD_DIR=${BUILD_DIR:-build}

# Said before the build, so that nobody waits minutes to learn it. A platform
# chosen explicitly (QT_QPA_PLATFORM=offscreen, for instance) needs no display.
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    cat >&2 <<'MSG'
run.sh: there is no display (DISPLAY and WAYLAND_DISPLAY are empty), so the
window cannot open. On a machine without a screen, run it inside a virtual X
server:

    xvfb-run -a scripts/run.sh

(xvfb-run comes with the xvfb package, which scripts/install-deps.sh installs.)
MSG
    exit 2
fi

bash scripts/install-deps.sh
cmake -G Ninja -S . -B "${BUILD_DIR}"
cmake --build "${BUILD_DIR}" --target norvale
exec "${BUILD_DIR}/bin/norvale" "$@"
