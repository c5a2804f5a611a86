# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What of Qt's widgets and graphics the program does not use, which the Qt
# that the project builds for another platform leaves out: it took a fifth
# of the Windows Qt's build time. Qt 6.4's widgets do not build without drag
# and drop (which needs the XPM images), nor its Windows style without
# table views and input dialogs, so those stay. Source it.
qt_unused_parts=(
    -DFEATURE_graphicsview=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_filedialog=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_tablewidget=OFF
    -DFEATURE_treewidget=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_undostack=OFF
    -DFEATURE_undogroup=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_tuiotouch=OFF
)
