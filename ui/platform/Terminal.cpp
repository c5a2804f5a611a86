// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Terminal.h"

#include <cstdio>

#ifdef Q_OS_WIN

#include <QByteArray>

#include <string>

#include <windows.h>

namespace {

// A program with windows starts with no console of its own. Its words go
// where its standard handles lead, as when its output is redirected to a
// file or a pipe; else to the console of the command line that started it;
// and from a shortcut or Explorer, which have none, into a message box.
bool writeToHandle(HANDLE handle, const QString &text)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    if (GetFileType(handle) == FILE_TYPE_CHAR) {
        const std::wstring wide = text.toStdWString();
        if (WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr))
            return true;
    }
    const QByteArray utf8 = text.toUtf8();
    return WriteFile(handle, utf8.constData(), DWORD(utf8.size()), &written, nullptr) != 0;
}

} // namespace

void tellUser(const QString &text, Stream stream)
{
    const DWORD which = stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    if (writeToHandle(GetStdHandle(which), text))
        return;
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console = CreateFileW(
            L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        const bool written = writeToHandle(console, QLatin1Char('\n') + text);
        CloseHandle(console);
        FreeConsole();
        if (written)
            return;
    }
    const std::wstring wide = text.trimmed().toStdWString();
    const std::wstring title = QStringLiteral("Тест по Паскалю").toStdWString();
    MessageBoxW(nullptr, wide.c_str(), title.c_str(), stream == Stream::Output ? MB_ICONINFORMATION : MB_ICONERROR);
}

#else

void tellUser(const QString &text, Stream stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream == Stream::Output ? stdout : stderr);
}

#endif
