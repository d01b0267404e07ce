#!/usr/bin/env bash
# Makes the Debian package and holds it to Debian's rules and to AppStream's, and its metainfo to
# the screenshots in docs/. Usage: debian_package.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail

# Each is explained in packaging/CMakeLists.txt.
readonly ACCEPTED_TAGS=arch-dep-package-has-big-usr-share,binary-has-unneeded-section

work=$(mktemp --directory)
trap 'rm -rf "$work"' EXIT
cpack --config "$1/CPackConfig.cmake" -B "$work" >/dev/null
package=$(echo "$work"/brinco_*.deb)
dpkg-deb --extract "$package" "$work/root"

lintian_passed=true
said=$(lintian --pedantic --display-info --fail-on error,warning,info --suppress-tags "$ACCEPTED_TAGS" \
  "$package" 2>&1) || lintian_passed=false
# It would rather not run as root, which is no fault of the package.
grep --invert-match --fixed-strings 'running with root privileges' <<<"$said" || true
$lintian_passed

desktop-file-validate "$work/root/usr/share/applications/brinco.desktop"
metainfo=$(echo "$work"/root/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net --pedantic "$metainfo"

# The screenshots that it names are those that docs/ holds.
named=$(grep --only-matching --perl-regexp '<image[^>]*>\K[^<]*' "$metainfo" | xargs -n1 basename)
for shot in $named; do
  [[ -f $2/docs/$shot ]] || { echo "the metainfo names $shot, which docs/ lacks" >&2; exit 1; }
done
[[ $(ls "$2"/docs/screenshot-*.png | xargs -n1 basename) == "$(sort <<<"$named")" ]] ||
  { echo "docs/ holds screenshots that the metainfo does not name" >&2; exit 1; }

# From the width and height in a PNG file's header.
png_size() {
  od --address-radix=n --format=u1 --skip-bytes=16 --read-bytes=8 "$1" |
    awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}

for size in 16 22 24 32 48 64 128 256 512; do
  icon=$work/root/usr/share/icons/hicolor/${size}x${size}/apps/brinco.png
  [[ $(png_size "$icon") == "${size}x$size" ]] || { echo "no icon of $size pixels" >&2; exit 1; }
done
[[ -s $work/root/usr/share/icons/hicolor/scalable/apps/brinco.svg ]]
