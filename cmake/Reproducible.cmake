# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same sources give the same binaries in whatever folder they are built:
# the folders' names are left out of the file names in the binaries and
# their debug information, and so out of the build ID that the linker
# computes over both, as Debian's default build flags do. A file of the
# build folder's takes the last map that matches, the build folder's own.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
# moc includes each header by its name in the target's include folders, not
# by a path from the build folder to the sources, which depends on where
# both lie.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
