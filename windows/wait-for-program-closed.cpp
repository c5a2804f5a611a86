// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows Installer package's wait for a running test: run before the
// package touches the program's folder, it returns once the program at the
// path given is no longer running, so that an upgrade or an uninstall
// neither ends a test nor leaves the old program to be replaced at the next
// restart. Run with no user interface (msiexec /qn, as deployment tools
// do), it waits for as long as the test goes on; otherwise it asks the user
// to close the program, and fails if they cancel.
// Usage: wait-for-program-closed PROGRAM UI-LEVEL (Windows Installer's
// UILevel: 2 is none)

#include <windows.h>

#include <shellapi.h>

namespace {

// A running program's .exe cannot be opened for writing, whoever runs it.
bool isRunning(const wchar_t *program)
{
    HANDLE file = CreateFileW(program,
                              GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr,
                              OPEN_EXISTING,
                              0,
                              nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

bool userRetries()
{
    return MessageBoxW(nullptr,
                       L"Программа «Тест по Паскалю» сейчас запущена. Закройте её и нажмите «Повторить».",
                       L"Тест по Паскалю",
                       MB_RETRYCANCEL | MB_ICONEXCLAMATION | MB_SETFOREGROUND)
        == IDRETRY;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 3)
        return ERROR_BAD_ARGUMENTS;
    const bool silent = wcscmp(arguments[2], L"2") == 0;
    while (isRunning(arguments[1])) {
        if (silent)
            Sleep(2000);
        else if (!userRetries())
            return ERROR_INSTALL_USEREXIT;
    }
    return 0;
}
