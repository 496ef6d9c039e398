#!/usr/bin/env bash
# Fails when a file of one layer includes a header of a layer above it, or
# when the store includes a header of Qt's GUI or widget modules. Layers from
# the bottom: platform; store; indexing, monitor, analysis; app (the support
# library: log handler, settings, theme, language, data folder); views;
# mainwindow; main. A layer may include its own headers and those below it.
# Usage: check-layers.sh [source root] (default: the repository).
set -euo pipefail

root=${1:-"$(dirname "${BASH_SOURCE[0]}")/.."}
cd "${root}"

declare -A rank=(
    [platform]=0 [store]=1 [indexing]=2 [monitor]=2 [analysis]=2
    [app]=3 [views]=4 [mainwindow]=5 [main]=6
)

status=0
for layer in "${!rank[@]}"; do
    [[ -d ${layer} ]] || continue
    while IFS= read -r line; do
        file=${line%%:*}
        rest=${line#*:}
        lineno=${rest%%:*}
        included=$(sed -E 's/^[^"]*"([^/"]+)\/.*$/\1/' <<<"${rest#*:}")
        [[ -n ${rank[${included}]+set} ]] || continue
        if (( rank[${included}] > rank[${layer}] )); then
            echo "check-layers: ${file}:${lineno}: ${layer} includes ${included}, a layer above it" >&2
            status=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' \
                 --include='*.cpp' --include='*.h' "${layer}" || true)
done

# The store stays usable without a GUI: none of QtGui's or QtWidgets' headers.
headers=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || true)
if [[ -n ${headers} && -d ${headers}/QtGui ]]; then
    while IFS= read -r line; do
        name=$(sed -E 's/^.*#[[:space:]]*include[[:space:]]*<([^>]+)>.*$/\1/' <<<"${line#*:*:}")
        name=${name#QtGui/}
        name=${name#QtWidgets/}
        if [[ -e ${headers}/QtGui/${name} || -e ${headers}/QtWidgets/${name} ]]; then
            echo "check-layers: ${line%%:*}: the store includes the GUI header <${name}>" >&2
            status=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' --include='*.cpp' --include='*.h' store || true)
else
    echo "check-layers: Qt's header folder not found; the store's GUI check is skipped" >&2
fi

if [[ ${status} -eq 0 ]]; then
    echo "check-layers: every include points down or sideways"
fi
exit "${status}"
