; SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of the program for Windows, in Russian. It installs either
; for every user of the computer (Program Files, the common Start menu and
; the machine's list of installed programs; administrator rights), or for
; the user who runs it alone, with no rights of their own (that user's
; programs folder, Start menu and list), chosen on its first page or by
; /AllUsers or /CurrentUser; an administrator gets the first by default.
; An upgrade replaces the older version where it was installed. Its
; uninstaller removes exactly what it installed. Both refuse a Windows older
; than 10, which the program does not run on, and wait for a running
; program to be closed before they touch its files.
; scripts/build-for-windows gives it, by /D: VERSION, FILE_VERSION (VERSION
; in four numbers), ICON, SOURCE (the installed folder), FILES and
; UNINSTALL_FILES (the lists of that folder's files to install and to
; remove) and OUTFILE.

Unicode true
; The 64-bit installer runs where the program does, 64-bit wine too.
Target amd64-unicode
SetCompressor /SOLID lzma
; An administrator is asked for the rights, as all users' install needs;
; anyone else runs it as they are, for themselves.
RequestExecutionLevel highest
ManifestSupportedOS Win10
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WinVer.nsh"
!include "WordFunc.nsh"
!include "nsDialogs.nsh"

!define PRODUCT "Тест по Паскалю"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ru.pascalquiz.pascalquiz"
!define FOLDER "Pascal Quiz"
; Where the MSI keeps the folder it installed into.
!define MSI_KEY "Software\ru.pascalquiz.pascalquiz"

; The name as the pages' texts use it, after a noun: «Установка программы
; «Тест по Паскалю»».
Name "программы «${PRODUCT}»"
Caption "Установка программы «${PRODUCT}»"
UninstallCaption "Удаление программы «${PRODUCT}»"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы «${PRODUCT}»"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "The Pascal Quiz developers"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 The Pascal Quiz developers. GNU GPL, версия 3 или новее (GPL-3.0-or-later)"

Var AllUsers
; The folder given by /D=, which NSIS puts in $INSTDIR before .onInit.
Var GivenFolder
Var ForAllUsers
Var ForMe

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

; The GPL is the licence to share and change the program, which no one needs
; to accept to install or use it: it is shown for information.
!define MUI_PAGE_HEADER_TEXT "Лицензия"
!define MUI_PAGE_HEADER_SUBTEXT "Программа «${PRODUCT}» — свободная программа."
!define MUI_LICENSEPAGE_TEXT_TOP "Условия, на которых программу можно копировать, изменять и распространять:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Принимать лицензию для установки и работы с программой не нужно. Нажмите «Далее», чтобы продолжить."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${SOURCE}/licenses/GPL-3.0-or-later.txt"
Page custom InstallModePage InstallModePageLeave
DirText "Программа «${PRODUCT}» будет установлена в указанную папку. Чтобы выбрать другую папку, нажмите «Обзор»." \
    "Папка установки"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The title, a long Russian sentence, takes three lines at every scale.
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TEXT "Программа «${PRODUCT}» установлена.$\r$\n$\r$\nНажмите «Готово», чтобы закрыть окно установки."
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Запустить тест"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_FINISH
UninstallText "Программа «${PRODUCT}» будет удалена с компьютера."
!define MUI_PAGE_HEADER_SUBTEXT "Удаление программы «${PRODUCT}» с компьютера."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; Windows 10 is the oldest the program runs on: an older one is refused with
; the reason, before anything is copied, with ERROR_OLD_WIN_VERSION.
!macro RefuseOldWindows
    ${IfNot} ${AtLeastWin10}
        MessageBox MB_OK|MB_ICONSTOP "Программе «${PRODUCT}» нужна Windows 10 или новее. На этом компьютере более старая версия Windows, и программа на ней не запустится." /SD IDOK
        SetErrorLevel 1150
        Quit
    ${EndIf}
!macroend

; Where each mode installs: the folder given by /D=, or else the mode's
; own; a version installed before in the same mode is replaced where it is,
; whatever /D= says, so that one folder holds the one installation.
!macro UseInstallMode
    ${If} $AllUsers == 1
        SetShellVarContext all
        StrCpy $INSTDIR "$PROGRAMFILES64\${FOLDER}"
    ${Else}
        SetShellVarContext current
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${FOLDER}"
    ${EndIf}
    ${If} $GivenFolder != ""
        StrCpy $INSTDIR $GivenFolder
    ${EndIf}
    !insertmacro RefuseOtherInstallation
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        StrCpy $INSTDIR $0
    ${EndIf}
    !insertmacro RefuseDowngrade
!macroend

; One installation a computer: one made by the MSI, or by this installer in
; the other mode, stays as it is, and this one ends with
; ERROR_PRODUCT_VERSION (the MSI, meeting this installer's, with Windows
; Installer's 1603); no folder gets a second entry among the installed
; programs.
!macro RefuseOtherInstallation
    ReadRegStr $0 HKLM "${MSI_KEY}" "InstallLocation"
    StrCpy $1 "пакетом MSI"
    ${If} $0 == ""
    ${AndIf} $AllUsers == 1
        ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
        StrCpy $1 "только для вас"
    ${ElseIf} $0 == ""
        ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        StrCpy $1 "для всех пользователей компьютера"
    ${EndIf}
    ${If} $0 != ""
        MessageBox MB_OK|MB_ICONSTOP "Программа «${PRODUCT}» уже установлена $1 в папку «$0». Чтобы установить её заново, сначала удалите её." /SD IDOK
        SetErrorLevel 1638
        Quit
    ${EndIf}
!macroend

; A newer version installed in the same mode stays, as the MSI leaves it:
; the installer ends with ERROR_PRODUCT_VERSION.
!macro RefuseDowngrade
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $0 != ""
        ${VersionCompare} $0 "${VERSION}" $1
        ${If} $1 == 1
            MessageBox MB_OK|MB_ICONSTOP "На компьютере уже установлена более новая версия программы «${PRODUCT}» ($0). Чтобы установить версию ${VERSION}, сначала удалите её." /SD IDOK
            SetErrorLevel 1638
            Quit
        ${EndIf}
    ${EndIf}
!macroend

; A running program holds its .exe open, which then cannot be written: the
; user is asked to close it first, and the installer ends with
; ERROR_INSTALL_USEREXIT if they cancel. Run silently, as deployment tools
; do, it waits for the test to end, as the MSI does.
!macro WaitForProgramClosed
    ${DoWhile} ${FileExists} "$INSTDIR\pascal-quiz.exe"
        ClearErrors
        FileOpen $0 "$INSTDIR\pascal-quiz.exe" a
        ${IfNot} ${Errors}
            FileClose $0
            ${Break}
        ${EndIf}
        ${If} ${Silent}
            Sleep 2000
        ${ElseIfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Программа «${PRODUCT}» сейчас запущена. Закройте её и нажмите «Повторить»." IDRETRY`
            SetErrorLevel 1602
            Quit
        ${EndIf}
    ${Loop}
!macroend

Function .onInit
    StrCpy $GivenFolder $INSTDIR
    !insertmacro RefuseOldWindows
    UserInfo::GetAccountType
    Pop $0
    StrCpy $AllUsers 0
    ${If} $0 == "Admin"
        StrCpy $AllUsers 1
    ${EndIf}
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/CurrentUser" $2
    ${IfNot} ${Errors}
        StrCpy $AllUsers 0
    ${EndIf}
    ClearErrors
    ${GetOptions} $1 "/AllUsers" $2
    ${IfNot} ${Errors}
        ${If} $0 != "Admin"
            MessageBox MB_OK|MB_ICONSTOP "Установить программу для всех пользователей компьютера может только администратор." /SD IDOK
            SetErrorLevel 5
            Quit
        ${EndIf}
        StrCpy $AllUsers 1
    ${EndIf}
    !insertmacro UseInstallMode
FunctionEnd

Function InstallModePage
    !insertmacro MUI_HEADER_TEXT "Для кого установить программу" "Выберите, кто сможет запускать тест на этом компьютере."
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateRadioButton} 0 10u 100% 12u "Для всех пользователей этого компьютера"
    Pop $ForAllUsers
    ${NSD_CreateRadioButton} 0 30u 100% 12u "Только для меня"
    Pop $ForMe
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "Admin"
        EnableWindow $ForAllUsers 0
        ${NSD_CreateLabel} 0 50u 100% 24u "Установить программу для всех пользователей может только администратор."
        Pop $0
    ${EndIf}
    ${If} $AllUsers == 1
        ${NSD_Check} $ForAllUsers
    ${Else}
        ${NSD_Check} $ForMe
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function InstallModePageLeave
    ${NSD_GetState} $ForAllUsers $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $AllUsers 1
    ${Else}
        StrCpy $AllUsers 0
    ${EndIf}
    !insertmacro UseInstallMode
FunctionEnd

; The finish page starts the program in its own folder, as the shortcut does.
Function StartProgram
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\pascal-quiz.exe"'
FunctionEnd

Section
    !insertmacro WaitForProgramClosed
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\pascal-quiz.exe" "" "$INSTDIR\pascal-quiz.exe" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Pascal Quiz developers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pascal-quiz.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The uninstaller removes the install it belongs to: the machine's, if the
; machine's list of installed programs names its folder, else the user's.
Function un.onInit
    !insertmacro RefuseOldWindows
    SetShellVarContext current
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        UserInfo::GetAccountType
        Pop $1
        ${If} $1 != "Admin"
            MessageBox MB_OK|MB_ICONSTOP "Программа установлена для всех пользователей компьютера: удалить её может только администратор." /SD IDOK
            SetErrorLevel 5
            Quit
        ${EndIf}
        SetShellVarContext all
    ${EndIf}
FunctionEnd

; (The running program is looked for here rather than in un.onInit, whose
; Quit ends the uninstaller with exit code 0 whatever the error level.)
Section "Uninstall"
    !insertmacro WaitForProgramClosed
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\uninstall.exe"
    ; Only if empty: a folder the user chose may hold files of others.
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
