#!/usr/bin/env bash
# Makes the Debian package from a built tree with CPack and takes it apart again: its control
# fields, its exact list of files, the desktop entry and metadata through their validators, and
# the icon files' sizes.
# Usage: deb_package_test.sh <cpack> <build folder> <scratch folder> <app id> <version> <icon side>...
set -euo pipefail
cpack=$1 build_dir=$2 scratch=$3 app_id=$4 version=$5
shift 5
sides=("$@")

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
if ! "$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack" >&2
  exit 1
fi
deb="$scratch/out/sinora_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  ls "$scratch/out" >&2
  echo "FAIL: no $deb" >&2
  exit 1
fi

# Control fields: the dependencies come from the libraries the program links, with versions.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = sinora ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
description=$(field Description)
[ "$(head -n 1 <<<"$description")" != "" ] || fail "Description has no summary"
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "Description has no long text"
depends=$(field Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  sed 's/, /\n/g' <<<"$depends" | awk -v lib="$library" '$1 == lib && $2 == "(>=" {found = 1} END {exit !found}' ||
    fail "Depends lacks a versioned $library: $depends"
done
# The font the dialogs are measured in, which no library link reveals.
sed 's/, /\n/g' <<<"$depends" | grep -qx fonts-dejavu-extra || fail "Depends lacks fonts-dejavu-extra: $depends"

# Exactly these files, and nothing else that the build might install.
expected=(
  "./usr/bin/sinora"
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/metainfo/$app_id.metainfo.xml"
)
for side in "${sides[@]}"; do
  expected+=("./usr/share/icons/hicolor/${side}x${side}/apps/$app_id.png")
done
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] || fail "files differ from the expected list:
$(diff <(echo "$wanted") <(echo "$actual") || true)"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ && $2 != "root/root" {bad = 1} END {exit bad}' || fail "files not owned by root"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"

program="$root/usr/bin/sinora"
[ -x "$program" ] || fail "the program is not executable"
file -b "$program" | grep -q '^ELF .*, stripped$' || fail "the program is not a stripped ELF file: $(file -b "$program")"

# The validators: errors and warnings fail, hints and pedantic notes are shown only.
desktop="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
if output=$(desktop-file-validate "$desktop" 2>&1); then
  [ -z "$output" ] && echo "desktop-file-validate: no findings" || echo "desktop-file-validate: $output"
  grep -Eq ': (error|warning): ' <<<"$output" && fail "desktop-file-validate: $output"
else
  fail "desktop-file-validate: $output"
fi
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
grep -qx "Exec=sinora" "$desktop" || fail "the desktop entry does not start sinora"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# The tree as installed: also finds the desktop entry that the metadata launches.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"

for side in "${sides[@]}"; do
  icon="$root/usr/share/icons/hicolor/${side}x${side}/apps/$app_id.png"
  kind=$(file -b "$icon")
  [ "$kind" = "PNG image data, $side x $side, 8-bit/color RGBA, non-interlaced" ] || fail "$icon: $kind"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failed" >&2
  exit 1
fi
echo "the package $(basename "$deb") holds what it should"
