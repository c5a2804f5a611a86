# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every target of the project hardened as its platform hardens its
# programs. On Linux as Debian hardens its packages for each architecture:
# position-independent, with a read-only relocation table bound at start-up,
# a stack protector, checked libc calls, checked standard containers and,
# where the processor has it, control-flow protection. On Windows: addresses
# laid out at random over the whole 64-bit range, no code run from data, and
# the same stack protector, with its runtime shipped beside the program.
# In a browser the program is WebAssembly in the browser's sandbox, which
# checks every call and memory access itself: the flags below are for
# native code.
if(EMSCRIPTEN)
    return()
endif()
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
# Windows probes every large stack allocation page by page itself, which is
# what stack-clash protection adds elsewhere (and mingw-w64's gcc 12 fails
# on it).
if(NOT WIN32)
    add_compile_options(-fstack-clash-protection)
endif()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$")
    add_compile_options(-fcf-protection)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    add_compile_options(-mbranch-protection=standard)
endif()
# The C library only checks calls in optimised code, and warns otherwise;
# AddressSanitizer checks the same calls itself.
if(NOT SANITIZE)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(WIN32)
    # mingw-w64 keeps the stack protector's and the checked calls' runtime
    # in libssp, which the compiler links only when asked.
    add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
    link_libraries(ssp)
else()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# Debug information keeps the macros too, so the hardening test can read
# from the built binary that the two checks above were compiled in.
add_compile_options($<$<CONFIG:RelWithDebInfo,Debug>:-g3>)
