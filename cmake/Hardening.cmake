# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every target of the project hardened as Debian hardens its packages:
# position-independent, with a read-only relocation table bound at start-up,
# a stack protector, checked libc calls and checked standard containers.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
# glibc only checks calls in optimised code, and warns otherwise;
# AddressSanitizer checks the same calls itself.
if(NOT SANITIZE)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# Debug information keeps the macros too, so the hardening test can read
# from the built binary that the two checks above were compiled in.
add_compile_options($<$<CONFIG:RelWithDebInfo,Debug>:-g3>)
