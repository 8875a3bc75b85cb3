#!/usr/bin/env bash
# Checks the Debian package made from a build: its name, control fields and
# files, the menu entry and the AppStream description as their validators
# see them, the icon at every size, and the program unpacked from it on a
# virtual X server (smoke.sh: its window appears, the wheel scrolls, and the
# bind it saves goes into the user's documents).
#   package.sh BUILD_DIR [DEB]
# Without DEB it packs one from BUILD_DIR with CPack first, in a scratch folder.
set -euo pipefail
shopt -s inherit_errexit
build=$(realpath "$1")
deb=${2:+$(realpath "$2")}
source "$build/linux/package.env" # version, app_id, homepage

for tool in cpack dpkg-deb desktop-file-validate appstreamcli identify file readelf; do
    command -v "$tool" >/dev/null || { echo "missing $tool (script/test installs it)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

arch=$(dpkg --print-architecture)
if [ -z "$deb" ]; then
    cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 \
        || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
    deb=$work/cpack/quorvane_${version}_$arch.deb
    [ -f "$deb" ] || { echo "FAIL: cpack made no $(basename "$deb")"; ls "$work/cpack"; exit 1; }
fi

# The name and the control fields.
[ "$(basename "$deb")" = "quorvane_${version}_$arch.deb" ] && pass \
    || fail "the package is $(basename "$deb"), not quorvane_${version}_$arch.deb"
field() { dpkg-deb -f "$deb" "$1"; }
for expected in "Package=quorvane" "Version=$version" "Architecture=$arch" "Section=misc" \
    "Homepage=$homepage"; do
    name=${expected%%=*}
    [ "$(field "$name")" = "${expected#*=}" ] && pass \
        || fail "$name is \"$(field "$name")\", not \"${expected#*=}\""
done
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] && pass \
    || fail "no Maintainer or Description"
# Found by dpkg-shlibdeps, each with the least version the program needs.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends," == *", $library (>= "*")"* ]] && pass \
        || fail "Depends has no \"$library (>= ...)\": $depends"
done

# Exactly these files, owned by root, and only the program executable.
icons=(16 24 32 48 64 128 256)
{
    echo "-rwxr-xr-x ./usr/bin/quorvane"
    echo "-rw-r--r-- ./usr/share/applications/quorvane.desktop"
    for file in copyright fonts-ComicRelief-OFL.txt fonts-PT-LICENSE.txt; do
        echo "-rw-r--r-- ./usr/share/doc/quorvane/$file"
    done
    for size in "${icons[@]}"; do
        echo "-rw-r--r-- ./usr/share/icons/hicolor/${size}x$size/apps/quorvane.png"
    done
    echo "-rw-r--r-- ./usr/share/metainfo/$app_id.metainfo.xml"
} | sort >"$work/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort >"$work/listed"
if sed 's|^\(\S*\) |\1 root/root |' "$work/expected" | diff - "$work/listed" >"$work/diff"; then
    pass
else
    fail "the package's files differ from the expected ones (- expected, + packed):"
    cat "$work/diff"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/quorvane
# Stripped, and finding its libraries in the system, not in a build folder.
file -b "$program" | grep -q ', stripped' && pass || fail "the program is not stripped"
if ! dynamic=$(readelf -d "$program" 2>&1); then
    fail "readelf cannot read the program's dynamic section: $dynamic"
elif grep -qE 'RPATH|RUNPATH' <<<"$dynamic"; then
    fail "the program has a library path: $(grep -E 'RPATH|RUNPATH' <<<"$dynamic")"
else
    pass
fi
for size in "${icons[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/quorvane.png
    [ "$(identify -format '%m %wx%h' "$icon" 2>&1)" = "PNG ${size}x$size" ] && pass \
        || fail "the ${size}x$size icon is $(identify -format '%m %wx%h' "$icon" 2>&1)"
done

# The menu entry and the AppStream description, as the desktop reads them.
desktop=$root/usr/share/applications/quorvane.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" >"$work/validate.log" 2>&1 && [ ! -s "$work/validate.log" ] \
    && pass || { fail "desktop-file-validate:"; cat "$work/validate.log"; }
entry() { sed -n "s/^$1=//p" "$desktop"; }
for expected in "Exec=quorvane" "Icon=quorvane" "Categories=Game;" "Type=Application"; do
    [ "$(entry "${expected%%=*}")" = "${expected#*=}" ] && pass \
        || fail "the menu entry's ${expected%%=*} is \"$(entry "${expected%%=*}")\""
done
# Russian for the menu: the name, and a comment in Cyrillic.
cyrillic() { LC_ALL=C.UTF-8 grep -qP '^\p{Cyrillic}' <<<"$1"; }
[ "$(entry Name)" = Quorvane ] && cyrillic "$(entry GenericName)" && cyrillic "$(entry Comment)" \
    && pass \
    || fail "the menu entry's name and comments: $(grep -E '^(Name|GenericName|Comment)=' "$desktop")"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 && pass \
    || { fail "appstreamcli validate:"; cat "$work/appstream.log"; }
# The whole tree too: the menu entry the metainfo names is there.
appstreamcli validate-tree --no-net "$root" >"$work/appstream-tree.log" 2>&1 && pass \
    || { fail "appstreamcli validate-tree:"; cat "$work/appstream-tree.log"; }
for expected in "<id>$app_id</id>" "<launchable type=\"desktop-id\">quorvane.desktop</launchable>" \
    "<url type=\"homepage\">$homepage</url>" "<release version=\"$version\"" "<image>https://"; do
    grep -qF "$expected" "$metainfo" && pass || fail "the metainfo has no $expected"
done

# The program from the package, in a real window: the smoke test's, and it
# saves the bind into the documents folder of a home of its own.
if bash "$(dirname "$0")/smoke.sh" --installed "$program" "$work/screenshots" \
    >"$work/smoke.log" 2>&1; then
    pass
else
    fail "the program from the package on a virtual X server:"
    cat "$work/smoke.log"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
