#!/bin/sh
# Writes the AppStream file as a published build would, with screenshots,
# and validates it: the default build leaves that branch out.
# usage: check-screenshots.sh <cmake> <packaging source dir> <scratch dir> <id> <first id>
set -eu
cmake=$1 source=$2 scratch=$3 id=$4 first_id=$5

rm -rf "$scratch"
mkdir -p "$scratch"
metainfo=$scratch/$id.metainfo.xml
"$cmake" -DMETAINFO_TEMPLATE="$source/mindora.metainfo.xml.in" -DMETAINFO_OUTPUT="$metainfo" \
    -DMINDORA_ID="$id" -DMINDORA_FIRST_ID="$first_id" \
    -DMETAINFO_VERSION=1.0 -DMETAINFO_DATE=2026-12-15 \
    -DMETAINFO_HOMEPAGE=https://mindora.example.org/ \
    -DMETAINFO_SCREENSHOT_URL=https://mindora.example.org/docs/ \
    -P "$source/metainfo.cmake"

for shot in start tobrik asocijacije; do
    grep -q "<image>https://mindora.example.org/docs/$shot.png</image>" "$metainfo" ||
        { echo "$metainfo: no $shot.png"; exit 1; }
done
[ "$(grep -c 'type="default"' "$metainfo")" -eq 1 ] ||
    { echo "$metainfo: not exactly one default screenshot"; exit 1; }

echo "appstreamcli validate --no-net --strict --pedantic $metainfo"
appstreamcli validate --no-net --strict --pedantic "$metainfo"
