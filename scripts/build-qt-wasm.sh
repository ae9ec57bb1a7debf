#!/usr/bin/env bash
# Builds Qt 6 (Core, Gui, Widgets, OpenGL, Test; the wasm platform plugin;
# GIF and ICO) for WebAssembly from Debian 12's own qt6-base source with
# Debian's own emscripten: the Qt that the wasm preset uses. Static,
# single-threaded, built for size (MinSizeRel), and without the features the
# program never uses. About 45 minutes on 2 cores.
#
#   scripts/build-qt-wasm.sh PREFIX [WORK_DIR]
#
# Extra configure options go in QT_WASM_CONFIGURE_ARGS. A WORK_DIR built
# before keeps the features of its cache: turning one back on takes
# -DFEATURE_x=ON there, or a new WORK_DIR. Then:
#   QT_WASM_PREFIX=PREFIX scripts/test-web.sh
#
# What it gives, for the program's cartouchery.wasm (raw, gzip -9, brotli -q 11):
#   Release, every feature on              14.46 MB  5.16 MB  3.89 MB
#   MinSizeRel alone                       11.46 MB  4.37 MB  3.46 MB
#   MinSizeRel and the features below off   9.69 MB  3.44 MB  2.69 MB
#   and one font, cut to the scripts used   8.94 MB  3.03 MB  2.39 MB
#   and without the file and media icons    8.75 MB  2.85 MB  2.21 MB
# A first visit then transfers 2.3 MB instead of 3.96 MB. The fonts and the
# icons are not features: the steps that leave them out are below.
# Link-time optimisation does not pay: Qt's own ltcg feature refuses
# emscripten (its check fails), and a Qt compiled with -flto (passed in
# QT_WASM_CONFIGURE_ARGS as CMAKE_C_FLAGS and CMAKE_CXX_FLAGS) gave 8.55 MB
# raw and 2.21 MB brotli, 11 KB less than without, for a link of minutes
# instead of seconds on every build of the program.
#
# The features turned off, and the code each took in the program's wasm as
# built with every feature on (function sizes from its name section; -O2,
# so a size-built Qt's share is smaller). Qt's style factory,
# accessibility factory and item-editor factory, QWidget, QApplication and
# QLabel reach these through references of their own, so the linker kept
# them although the program makes none of them:
#   graphicsview graphicseffect: the graphics view, 273 KB
#   dockwidget statusbar sizegrip mdiarea: docks, status bar, MDI,
#     size grip, 231 KB (QMainWindow, QToolBar and QMenuBar stay: Qt's own
#     compat/removed_api.cpp includes their headers whatever the features)
#   lineedit spinbox combobox fontcombobox datetimeedit calendarwidget
#     keysequenceedit: the editors an item view could open, 221 KB (the
#     keys and signs table is read-only; the page asks for a name through
#     the browser's own prompt)
#   filedialog fscompleter: Qt's file dialog, its model and completer,
#     185 KB (Save on the web downloads through the browser's own link)
#   style_stylesheet: style sheets, 155 KB (the program sets none)
#   textedit textbrowser syntaxhighlighter: rich text editing, 100 KB (a
#     message box's detailed text, which the program never gives)
#   gestures scroller: gestures and kinetic scrolling, 99 KB
#   mimetype_database: the MIME database, 43 KB of code and most of the
#     0.44 MB less data (the web platform's drops, which the program takes
#     none of, look types up in it)
#   textmarkdownreader textmarkdownwriter textodfwriter: Markdown and ODF,
#     81 KB (the program's rich text is HTML)
#   colordialog fontdialog inputdialog progressdialog errormessage wizard:
#     dialogs the program never opens, 48 KB
#   movie picture pdf imageformat_ppm imageformat_xbm: 39 KB (the program
#     reads GIF, BMP and ICO and writes BMP and PNG)
#   dial lcdnumber toolbox tabwidget splashscreen commandlinkbutton
#     listwidget treewidget columnview undoview datawidgetmapper: 25 KB
#   style_windows: the Windows style, 27 KB (the web's is Fusion)
#   statustip whatsthis tabletevent sessionmanager undogroup: 8 KB
#   jalalicalendar islamiccivilcalendar hijricalendar: 2 KB
#   sharedmemory systemsemaphore process: nothing on the web, turned off so
#     that no code can reach them
# Kept on purpose: accessibility (the window's own code implements Qt's
# interfaces), drag and drop (the wasm plugin does not build without it),
# the HTML parser and CSS parser (the help and the About box are HTML).
set -euo pipefail
prefix="$(realpath -m "${1:?usage: build-qt-wasm.sh PREFIX [WORK_DIR]}")"
work="$(realpath -m "${2:-build/qt-wasm-source}")"
here="$(cd "$(dirname "$0")/.." && pwd)"

# shellcheck source=lib/qt-source.sh
source "$here/scripts/lib/qt-source.sh"
qt6_base_source "$work" emscripten python3-fonttools

# Qt's wasm plugin embeds three fonts, 1.06 MB: DejaVu Sans, DejaVu Sans Mono
# and Vera, whose Latin letters DejaVu Sans repeats. The program's texts (the
# menu, Keys and signs, About, in English, German, French, Spanish and
# Arabic) need DejaVu Sans alone, and only its Latin, Arabic, punctuation
# and symbol ranges: 0.20 MB, 0.10 MB with brotli instead of 0.46 MB for all
# three. The plugin is told to load that one font and to take it as its
# default. DejaVu's licence lets a changed copy keep its name (it forbids
# only the names Bitstream and Vera), and its text, which Vera's licence is
# part of, still goes with the Qt. Each step leaves an already changed
# source as it is.
fonts="$src/src/3rdparty/wasm"
if [[ ! -f "$fonts/DejaVuSans-whole.ttf" ]]; then
  cp "$fonts/DejaVuSans.ttf" "$fonts/DejaVuSans-whole.ttf.part"
  mv "$fonts/DejaVuSans-whole.ttf.part" "$fonts/DejaVuSans-whole.ttf"
fi
/usr/bin/python3 -m fontTools.subset "$fonts/DejaVuSans-whole.ttf" --output-file="$fonts/DejaVuSans.ttf" \
  --unicodes="U+0000-024F,U+0300-036F,U+0600-06FF,U+0750-077F,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+FB50-FDFF,U+FE70-FEFF,U+FFFD" \
  --layout-features='*' --name-IDs='*' --name-languages='*' --notdef-outline
plugin="$src/src/plugins/platforms/wasm"
sed -i '/3rdparty\/wasm\/\(Vera\|DejaVuSansMono\)\.ttf"/d' "$plugin/CMakeLists.txt"
sed -i -e '/":\/fonts\/\(Vera\|DejaVuSansMono\)\.ttf"/d' \
  -e 's/{ "Bitstream Vera Sans", "DejaVu Sans" }/{ "DejaVu Sans" }/' \
  -e 's/QFont("Bitstream Vera Sans"_L1)/QFont("DejaVu Sans"_L1)/' "$plugin/qwasmfontdatabase.cpp"

# The common style's icons are PNG files that no compression shrinks. Those
# of drives, folders, files, their views and media players serve only the
# file dialog, the file icon provider and media controls, none of which the
# program has on the web: 0.19 MB. Message box, button, arrow and title bar
# icons stay.
sed -i -E '/"styles\/images\/(cdr|computer|desktop|dirclosed|dirlink|diropen|dvd|file|filecontents|fileinfo|filelink|floppy|fontbitmap|fonttruetype|harddrive|media-[a-z-]+|networkdrive|newdirectory|parentdir|refresh|stop|trash|viewdetailed|viewlist)-[0-9]+\.png"/d' \
  "$src/src/widgets/CMakeLists.txt"

# Qt's configure insists on an emsdk: it reads $EMSDK/.emscripten and runs
# $EMSDK/upstream/emscripten/emcc --version. A stand-in folder satisfies it.
emsdk="$work/emsdk"
mkdir -p "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
ln -sf /usr/bin/emcc "$emsdk/upstream/emscripten/emcc"
export EMSDK="$emsdk" NODE_PATH=/usr/share/nodejs

# The features the program never uses: the header says why and what each saved.
off=(
  # Core
  mimetype_database jalalicalendar islamiccivilcalendar hijricalendar
  sharedmemory systemsemaphore process gestures
  # Gui
  movie picture pdf textmarkdownreader textmarkdownwriter textodfwriter
  sessionmanager tabletevent imageformat_ppm imageformat_xbm undogroup whatsthis
  # Widgets
  style_stylesheet style_windows graphicsview graphicseffect scroller
  filedialog fscompleter colordialog fontdialog inputdialog progressdialog errormessage wizard
  lineedit spinbox combobox fontcombobox datetimeedit calendarwidget keysequenceedit
  textedit textbrowser syntaxhighlighter
  dockwidget statusbar statustip sizegrip mdiarea
  dial lcdnumber toolbox tabwidget splashscreen commandlinkbutton
  listwidget treewidget columnview undoview datawidgetmapper
)
off_args=()
for feature in "${off[@]}"; do off_args+=("-DFEATURE_$feature=OFF"); done

# shellcheck disable=SC2086 # the extra options are words
cmake -G Ninja -S "$src" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_thread=OFF -DFEATURE_jpeg=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_icu=OFF "${off_args[@]}" ${QT_WASM_CONFIGURE_ARGS:-}
cmake --build "$work/build"
cmake --install "$work/build"

# Only what a CMake build needs.
rm -rf "$prefix/bin/qmake" "$prefix/lib/cmake/Qt6BuildInternals" "$prefix/libexec" "$prefix/doc"
find "$prefix/lib" -name '*.prl' -delete
find "$prefix/mkspecs" -mindepth 1 -maxdepth 1 ! -name wasm-emscripten ! -name features \
  ! -name modules ! -name '*.pri' ! -name '*.conf' -exec rm -rf {} +
# Configuring a program compares emsdk versions; Debian's emscripten is no
# emsdk, so the check returns at once when EMSDK is not set.
helpers="$prefix/lib/cmake/Qt6/QtPublicWasmToolchainHelpers.cmake"
grep -q 'cartouchery: no emsdk' "$helpers" ||
  sed -i '/^function(_qt_test_emscripten_version)/a\    if(NOT DEFINED ENV{EMSDK}) # cartouchery: no emsdk\n        return()\n    endif()' "$helpers"

# The licences: Qt's, and those of what it bundles, and no other (a prefix
# built before may hold one of what this Qt no longer bundles).
rm -rf "$prefix/LICENSES"
mkdir -p "$prefix/LICENSES"
cp "$src"/LICENSES/*.txt "$prefix/LICENSES/"
for pair in freetype/LICENSE.txt:FreeType-LICENSE.txt freetype/docs/FTL.TXT:FreeType-FTL.txt \
            harfbuzz-ng/COPYING:HarfBuzz-COPYING.txt libpng/LICENSE:libpng-LICENSE.txt \
            zlib/LICENSE:zlib-LICENSE.txt pcre2/LICENCE:PCRE2-LICENCE.txt \
            wasm/DEJAVU-LICENSE:DejaVu-LICENSE.txt; do
  cp "$src/src/3rdparty/${pair%%:*}" "$prefix/LICENSES/${pair##*:}"
done
echo "Qt for WebAssembly is in $prefix"
