# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What Debian's emscripten and Qt's build files need of the environment to
# build against the Qt for WebAssembly in the given folder (as
# scripts/browser-toolchain makes it). Source it.
use_emscripten() {
    # Qt's build files take the folder's emsdk/ for the Emscripten SDK.
    export EMSDK="$1/emsdk"
    # The tools that emcc runs under node need the modules Debian installs.
    export NODE_PATH=/usr/share/nodejs
    # Debian's emcc is Debian's python's, whichever python3 comes first.
    export EMSDK_PYTHON=/usr/bin/python3
}
