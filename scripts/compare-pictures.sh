# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Holding pictures of the windows against each other, and the screenshots
# that the docs keep against those just taken. Source it.

# How many pixels of two pictures of the same size differ by more than FUZZ
# (a per cent); a map of where is left in DIFFERENCE. Prints nothing and
# fails where the sizes differ.
# Usage: pixels_differing FUZZ PICTURE OTHER DIFFERENCE
pixels_differing() {
    local differing
    [ "$(identify -format '%wx%h' "$2")" = "$(identify -format '%wx%h' "$3")" ] || return 1
    differing=$(compare -metric AE -fuzz "$1%" "$2" "$3" "$4" 2>&1)
    [[ $differing =~ ^[0-9]+$ ]] || return 1
    echo "$differing"
}

# The same state of the windows drawn by two builds, on two platforms: how
# many pixels lie apart once both pictures are blurred by a pixel and a
# half, which evens out how each draws the glyphs' edges. The two may lie
# pixels_apart_at_most apart: a verdict, a grade or a control other than the
# other picture's leaves hundreds.
# Usage: pixels_apart PICTURE OTHER DIFFERENCE
pixels_apart_at_most=60
pixels_apart() {
    local work apart
    work=$(mktemp -d) || return 1
    convert "$1" -blur 0x1.5 "$work/one.png" && convert "$2" -blur 0x1.5 "$work/other.png" &&
        apart=$(pixels_differing 30 "$work/one.png" "$work/other.png" "$3")
    rm -rf "$work"
    [ -n "${apart:-}" ] && echo "$apart"
}

# Holds each picture under FRESH-DIR against the one of the same name under
# docs/screenshots, taken by the same build on the same platform, so that a
# glyph changed shows: at most docs_pixels_at_most may differ by more than
# 10 %, where a digit of a fragment changed leaves some 25. Fails with the
# names of those that differ, or that the docs lack, and the commands that
# renew them; the maps of the differences are left in FRESH-DIR.differences.
# Usage: compare_with_the_docs FRESH-DIR
docs_pixels_at_most=10
compare_with_the_docs() {
    local fresh root docs picture name apart stale=()
    fresh=$(realpath "$1")
    root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
    docs="$root/docs/screenshots"
    rm -rf "$fresh.differences"
    while IFS= read -r picture; do
        name=${picture#"$fresh"/}
        mkdir -p "$(dirname "$fresh.differences/$name")"
        if [ ! -f "$docs/$name" ]; then
            echo "$name: not in the docs"
        elif ! apart=$(pixels_differing 10 "$picture" "$docs/$name" "$fresh.differences/$name"); then
            echo "$name: $(identify -format '%wx%h' "$picture"), the docs' $(identify -format '%wx%h' "$docs/$name")"
        else
            echo "$name: $apart pixels differ from the docs'"
            ((apart <= docs_pixels_at_most)) && continue
        fi
        stale+=("$name")
    done < <(find "$fresh" -name '*.png' | sort)
    [ ${#stale[@]} -eq 0 ] && return 0
    echo "The windows no longer look as the docs show them: ${stale[*]}." >&2
    echo "That may be a fault of the program: look at the maps of the differences in" \
        "$(realpath --relative-to="$root" "$fresh.differences") first." >&2
    echo "Only where the new look is meant, renew the docs' pictures with those just taken:" >&2
    for name in "${stale[@]}"; do
        echo "  cp $(realpath --relative-to="$root" "$fresh/$name") docs/screenshots/$name" >&2
    done
    return 1
}
