#!/usr/bin/env bash
# Makes the Debian package from a built tree with CPack and takes it apart again: its control
# fields, its exact list of files, the desktop entry and metadata through their validators, the
# icon files' sizes, the manual page, the copyright and changelog, and lintian on the whole.
# Usage: deb_package_test.sh <cpack> <build folder> <scratch folder> <LICENSE> <app id> <version> <icon side>...
set -euo pipefail
cpack=$1 build_dir=$2 scratch=$3 licence=$4 app_id=$5 version=$6
shift 6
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
# The font the dialogs are measured in and Qt's Wayland platform, which no library link reveals.
for package in fonts-dejavu-extra qt6-wayland; do
  sed 's/, /\n/g' <<<"$depends" | grep -qx "$package" || fail "Depends lacks $package: $depends"
done

# Exactly these files, and nothing else that the build might install.
expected=(
  "./usr/bin/sinora"
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/metainfo/$app_id.metainfo.xml"
  "./usr/share/man/man1/sinora.1.gz"
  "./usr/share/doc/sinora/copyright"
  "./usr/share/doc/sinora/changelog.gz"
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

# The validators, at their strictest: any finding fails, a hint or a pedantic note included.
desktop="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
output=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$output" ] || fail "desktop-file-validate: $output"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
grep -qx "Exec=sinora" "$desktop" || fail "the desktop entry does not start sinora"
# appstreamcli lists each finding on a line of its own that starts with its level.
for validation in "validate --pedantic --no-net $metainfo" "validate-tree --pedantic --no-net $root"; do
  # The tree as installed also finds the desktop entry that the metadata launches.
  output=$(appstreamcli $validation 2>&1) && ! grep -Eq '^[EWIP]: ' <<<"$output" ||
    fail "appstreamcli $validation: $output"
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"
grep -qx '  <project_license>MIT</project_license>' "$metainfo" || fail "the metadata names no MIT licence"

for side in "${sides[@]}"; do
  icon="$root/usr/share/icons/hicolor/${side}x${side}/apps/$app_id.png"
  kind=$(file -b "$icon")
  [ "$kind" = "PNG image data, $side x $side, 8-bit/color RGBA, non-interlaced" ] || fail "$icon: $kind"
done

# The copyright notice that the About box shows, as the program prints it without a display, is
# the one in LICENSE and in the package's copyright file.
notice=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version | sed -n 2p)
[[ "$notice" =~ ^Copyright\ \(C\)\ (.+)$ ]] || fail "sinora --version shows no copyright notice: '$notice'"
holder=${BASH_REMATCH[1]-}
grep -qxF "$notice" "$licence" || fail "LICENSE lacks the notice '$notice'"
copyright="$root/usr/share/doc/sinora/copyright"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "the copyright file is not in the machine-readable format"
grep -qxF "Copyright: $holder" "$copyright" || fail "the copyright file does not name '$holder'"
grep -qx 'License: Expat' "$copyright" || fail "the copyright file does not name the MIT (Expat) licence"

changelog="$root/usr/share/doc/sinora/changelog.gz"
zcat "$changelog" | sed -n 1p | grep -q "^sinora ($version) " || fail "the changelog's last entry is not $version"

# The manual page is of this version; lintian below has man read it and report any complaint.
zgrep -q "^\.TH SINORA 1 .*\"Sinora $version\"" "$root/usr/share/man/man1/sinora.1.gz" ||
  fail "the manual page is not of version $version"

# Debian's own checks, on the package as a whole: no error and no warning (lintian's default
# display shows nothing less).
if output=$(lintian --fail-on error,warning "$deb" 2>&1); then
  [ -z "$output" ] && echo "lintian: no findings" || echo "lintian: $output"
else
  fail "lintian: $output"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failed" >&2
  exit 1
fi
echo "the package $(basename "$deb") holds what it should"
