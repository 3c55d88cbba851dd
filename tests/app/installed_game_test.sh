#!/usr/bin/env bash
# Installs the game under /usr and /usr/local (below a staging folder, as a package does) and into a folder of the
# player's own, and starts each copy from elsewhere: it must find its data beside itself. Also checks the desktop
# entry and the software centre's description that the install brings.
set -euo pipefail
cmake=${1:?usage: installed_game_test.sh CMAKE BUILD_FOLDER}
build=${2:?usage: installed_game_test.sh CMAKE BUILD_FOLDER}
readonly KSkipped=77
[[ -x $build/quellstar && -x $build/quellstar-server ]] || { echo "the programs are not built here"; exit $KSkipped; }

work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
    echo "installed_game_test: $1" >&2
    exit 1
}

# expect_start ROOT PREFIX: the copy in ROOT, which thinks itself installed under PREFIX, starts and reads its tables.
expect_start() {
    local root=$1 prefix=$2 data log
    data=$(mktemp -d "$work/data.XXXX")
    log=$data/quellstar.log
    (cd / && "$root/bin/quellstar" --version) | grep -qx "Quellstar [0-9.]*" || fail "$root: --version"
    (cd / && "$root/bin/quellstar-server" --version) | grep -q "^quellstar-server [0-9.]*$" || fail "$root: server --version"
    (cd / && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec "$root/bin/quellstar" --data-dir "$data" --verbose) \
        >"$data/stdout" 2>&1 &
    game=$!
    for _ in $(seq 100); do
        grep -qs "end ReloadLanguage" "$log" && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.2
    done
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=
    grep -qF "STREAMING_PATH: $root/share/quellstar" "$log" || fail "$root: the data was looked for elsewhere"
    grep -qs "end ReloadLanguage" "$log" || fail "$root: the texts were never loaded; the log ends: $(tail -n 5 "$log")"
    ! grep -q "\[error\]" "$log" || fail "$root: errors at the start: $(grep "\[error\]" "$log" | head -n 3)"

    local entry
    entry=$(echo "$root"/share/applications/*.desktop)
    [[ -f $entry ]] || fail "$root: no desktop entry"
    grep -qx "Exec=$prefix/bin/quellstar" "$entry" || fail "$root: the entry starts $(grep ^Exec= "$entry")"
    desktop-file-validate "$entry" || fail "$root: the desktop entry is not valid"
    appstreamcli validate --no-net "$root"/share/metainfo/*.metainfo.xml >/dev/null ||
        fail "$root: the metainfo is not valid"
    local icon
    for icon in scalable/apps/"$(basename "$entry" .desktop)".svg 256x256/apps/"$(basename "$entry" .desktop)".png; do
        [[ -s $root/share/icons/hicolor/$icon ]] || fail "$root: no icon $icon"
    done
}

for prefix in /usr /usr/local; do
    DESTDIR=$work/staged "$cmake" --install "$build" --prefix "$prefix" >/dev/null
    expect_start "$work/staged$prefix" "$prefix"
done

# A folder of the player's choice, with a blank in its name.
own="$work/My Games/quellstar"
"$cmake" --install "$build" --prefix "$own" >/dev/null
expect_start "$own" "$own"
"$own/bin/quellstar" --version >/dev/null
echo "installed_game_test: all three copies found their data"
