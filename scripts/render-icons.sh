#!/usr/bin/env bash
# Renders the icon sources in resources/icons-src/ into the PNGs and the .ico
# that the build compiles in. The output is committed, so building Norvale
# never needs this; run it after editing an icon.
#
#   resources/assets/icons/light/<name>.png   64 x 64, as drawn
#   resources/assets/icons/dark/<name>.png    64 x 64, strokes lightened
#   resources/assets/app.ico                  16, 24, 32, 48, 64, 128, 256 px
#
# The sources are drawn for the light theme: the stroke #44505e and the
# accent #3b82c4 are swapped for lighter shades to make the dark set.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SRC=${ROOT}/resources/icons-src
OUT=${ROOT}/resources/assets
SIZE=64

if ! command -v rsvg-convert >/dev/null; then
    echo "render-icons: installing librsvg2-bin (rsvg-convert)"
    if [[ ${EUID} -eq 0 ]]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends librsvg2-bin
    else
        sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends librsvg2-bin
    fi
fi

tmp=$(mktemp -d)
trap 'rm -rf "${tmp}"' EXIT
mkdir -p "${OUT}/icons/light" "${OUT}/icons/dark"

for svg in "${SRC}"/*.svg; do
    name=$(basename "${svg}" .svg)
    [[ ${name} == app ]] && continue
    rsvg-convert -w ${SIZE} -h ${SIZE} -o "${OUT}/icons/light/${name}.png" "${svg}"
    sed -e 's/#44505e/#d5dbe3/g' -e 's/#3b82c4/#62a8ea/g' "${svg}" >"${tmp}/${name}.svg"
    rsvg-convert -w ${SIZE} -h ${SIZE} -o "${OUT}/icons/dark/${name}.png" "${tmp}/${name}.svg"
done

# An .ico is a directory of images; since Windows Vista each may be a PNG.
sizes=(16 24 32 48 64 128 256)
for s in "${sizes[@]}"; do
    rsvg-convert -w "${s}" -h "${s}" -o "${tmp}/app-${s}.png" "${SRC}/app.svg"
done
python3 - "${OUT}/app.ico" "${tmp}" "${sizes[@]}" <<'PY'
import struct, sys
out, folder, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
images = [open(f"{folder}/app-{s}.png", "rb").read() for s in sizes]
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
entries = b""
for s, data in zip(sizes, images):
    edge = 0 if s >= 256 else s  # 0 stands for 256
    entries += struct.pack("<BBBBHHII", edge, edge, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(out, "wb") as f:
    f.write(header + entries + b"".join(images))
PY
echo "render-icons: $(ls "${OUT}/icons/light" | wc -l) icons per theme and app.ico written"
