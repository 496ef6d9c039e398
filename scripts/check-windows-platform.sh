#!/usr/bin/env bash
# Compiles the Windows side of platform/ with mingw-w64, so that it cannot rot
# while no Windows machine builds it: every header on its own and every unit
# except the *_linux.cpp ones. Objects go to a temporary folder and are thrown
# away; nothing is linked. Exits non-zero on the first unit that fails.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CXX=${MINGW_CXX:-x86_64-w64-mingw32-g++}

if ! command -v "${CXX}" >/dev/null; then
    echo "check-windows-platform: ${CXX} not found (Debian package g++-mingw-w64-x86-64)" >&2
    exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "${tmp}"' EXIT

flags=(-std=c++20 -Wall -Wextra -I"${ROOT}")
# Warnings fail the check where they fail the build: under CI.
if [[ -n ${CI:-} && ${CI} != false ]]; then
    flags+=(-Werror)
fi
count=0
shopt -s nullglob
for header in "${ROOT}"/platform/*.h; do
    name=$(basename "${header}" .h)
    printf '#include "platform/%s.h"\n' "${name}" >"${tmp}/header_${name}.cpp"
    "${CXX}" "${flags[@]}" -c "${tmp}/header_${name}.cpp" -o "${tmp}/header_${name}.o"
    count=$((count + 1))
done
for unit in "${ROOT}"/platform/*.cpp; do
    case ${unit} in *_linux.cpp) continue ;; esac
    name=$(basename "${unit}" .cpp)
    "${CXX}" "${flags[@]}" -c "${unit}" -o "${tmp}/${name}.o"
    count=$((count + 1))
done
echo "check-windows-platform: ${count} platform files compile with ${CXX}"
