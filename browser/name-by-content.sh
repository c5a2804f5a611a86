#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Moves every file of a site but its index.html (the program's WebAssembly,
# its script and Qt's loader, with their gzip copies, and the page's
# scripts, style and icons) into a folder named by what they hold, links
# index.html to them there, and names that folder in the site's
# release.json (with the WebAssembly's size), which the page asks for past
# the browser's cache at every visit: a browser may keep the files of a
# folder as long as it likes, and a new release is a folder of another
# name, whose page and program come together.
# Usage: name-by-content.sh SITE-DIR
set -euo pipefail

site=$1
program=(qtloader.js pascal-quiz.js pascal-quiz.wasm page.js mirror.js page.css icon.svg icon.png)
folder=$(cd "$site" && sha256sum "${program[@]}" | sha256sum | cut -c1-16)
mkdir "$site/$folder"
sed -i -E "s#(src|href)=\"(page\.js|mirror\.js|page\.css|icon\.svg|icon\.png)\"#\1=\"$folder/\2\"#g" "$site/index.html"
for file in "${program[@]}"; do
    mv "$site/$file" "$site/$folder/"
    if [ -f "$site/$file.gz" ]; then
        mv "$site/$file.gz" "$site/$folder/"
    fi
done
# With the size of the WebAssembly as it is read, which a server that
# compresses it on the way does not tell, so that the page can count it.
printf '{"program": "%s/", "sizes": {"pascal-quiz.wasm": %d}}\n' "$folder" \
    "$(stat -c %s "$site/$folder/pascal-quiz.wasm")" >"$site/release.json"
