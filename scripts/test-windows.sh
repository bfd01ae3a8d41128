#!/usr/bin/env bash
# The program on Windows, proven under Wine: cross-builds the whole program (vertan.exe with
# every window, vertan-report.exe, the tests) with MinGW-w64 against Qt for Windows, runs the
# core, session and window tests under Wine, checks that vertan-report under Wine writes the
# same bytes as the Linux build for every example and regression project (both decimal marks,
# text and JSON, a Cyrillic folder) and that its PDF carries the Windows fonts, makes the
# installer, installs it silently in a fresh Wine prefix, checks it, drives the installed program
# under Xvfb (scripts/windows-e2e.sh) and uninstalls it. VERTAN_WINDOWS_SHOTS=DIR keeps
# pictures of the windows there. Prints the time of each step and its summary last.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"
jobs="${VERTAN_JOBS:-$(nproc)}"
started=$SECONDS
step_started=$SECONDS
timings=()
step() {  # ends the previous step's timing and names the next
  [ -z "${step_name:-}" ] || timings+=("$step_name: $((SECONDS - step_started)) s")
  step_name="$1"
  step_started=$SECONDS
  echo "== $1 =="
}

"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix wine wine64 libgtest-dev cmake ninja-build \
  nsis fonts-wine fonts-liberation2 qt6-translations-l10n poppler-utils xvfb openbox xdotool xclip
[ -z "${VERTAN_WINDOWS_SHOTS:-}" ] || "$root/scripts/install-deps.sh" imagemagick

step "Qt for Windows"
. "$root/scripts/windows-qt.sh"
# The DXF library of the section's drawing, which Debian has for Linux only: built once with
# MinGW-w64 beside the unpacked Qt.
dxflib="${VERTAN_DXFLIB_WINDOWS:-$root/build-qt-windows/dxflib-mingw64}"
if [ ! -f "$dxflib/lib/libdxflib.a" ] || [ ! -f "$dxflib/include/dxflib/dl_dxf.h" ]; then
  "$root/scripts/build-dxflib-windows.sh" "$(dirname "$dxflib")"
  dxflib="$(dirname "$dxflib")/dxflib-mingw64"
fi

# The Linux side: vertan-report for the comparison and the manual's PDF (made by a Qt tool that
# has to run on the build machine). The normal build's when the test command made them,
# otherwise a small build of the two.
linux_report="$root/build-test/bin/vertan-report"
manual_name="Руководство Пользователя Вертан v.2.1.pdf"
linux_manual="$root/build-test/bin/$manual_name"
if [ ! -x "$linux_report" ] || [ ! -f "$linux_manual" ]; then
  step "Linux build of vertan-report and the manual"
  cmake -S "$root" -B "$build/linux" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERTAN_WERROR=ON \
    -DVERTAN_BUILD_TESTS=OFF -DVERTAN_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build/linux" -j "$jobs" --target vertan-report manual_pdf
  linux_report="$build/linux/bin/vertan-report"
  linux_manual="$build/linux/bin/$manual_name"
fi

step "Windows build (MinGW-w64, Qt $qt_version)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
  -DCMAKE_TOOLCHAIN_FILE="$qt_windows/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_HOST_PATH="$qt_host" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DVERTAN_MINGW_SHARED_RUNTIME=ON \
  -DVERTAN_WERROR=ON -DVERTAN_BUILD_BENCH=OFF -DVERTAN_GTEST_SOURCE_DIR=/usr/src/googletest \
  -DVERTAN_DXFLIB_INCLUDE_DIR="$dxflib/include" -DVERTAN_DXFLIB_LIBRARY="$dxflib/lib/libdxflib.a" \
  -DVERTAN_MANUAL_PDF="$linux_manual" ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER"} >/dev/null
# Only what is run here: the program, the tool, the tests below, their DLLs, the installer.
cmake --build "$build" -j "$jobs" --target vertan vertan-report vertan_core_tests \
  vertan_session_tests vertan_thread_tests vertan_ui_tests windows_deploy installer

# Wine prefixes of their own inside the build folder, made quietly; no add-ons offered.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8  # Wine turns the Linux arguments into Windows ones through this
# A prefix as a Windows PC has it for this program: Tahoma, Courier New and Arial in its Fonts
# folder and registered (Qt lists fonts through the registry). Liberation Mono and Sans stand in
# for Courier New and Arial, whose metrics they share.
new_prefix() {
  export WINEPREFIX="$1"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >"$build/wineboot.log" 2>&1 || { cat "$build/wineboot.log"; exit 1; }
    # A fresh prefix goes on setting itself up after wineboot returns; a program started
    # meanwhile can fail inside Wine before it runs.
    wineserver -w
    # Wine links the user's Desktop, Documents … to the Linux home folder, where files of an
    # earlier run would stay: the prefix gets folders of its own, so each run starts empty and
    # leaves nothing in the home folder.
    local shell_folder
    for shell_folder in "$WINEPREFIX"/drive_c/users/*/*; do
      if [ -L "$shell_folder" ]; then rm "$shell_folder" && mkdir "$shell_folder"; fi
    done
    local fonts="$WINEPREFIX/drive_c/windows/Fonts" liberation=/usr/share/fonts/truetype/liberation2
    cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$fonts/"
    cp "$liberation/LiberationMono-Regular.ttf" "$fonts/cour.ttf"
    cp "$liberation/LiberationMono-Bold.ttf" "$fonts/courbd.ttf"
    cp "$liberation/LiberationSans-Regular.ttf" "$fonts/arial.ttf"
    cp "$liberation/LiberationSans-Bold.ttf" "$fonts/arialbd.ttf"
    cat >"$build/fonts.reg" <<'REG'
REGEDIT4

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]
"Tahoma (TrueType)"="tahoma.ttf"
"Tahoma Bold (TrueType)"="tahomabd.ttf"
"Courier New (TrueType)"="cour.ttf"
"Courier New Bold (TrueType)"="courbd.ttf"
"Arial (TrueType)"="arial.ttf"
"Arial Bold (TrueType)"="arialbd.ttf"
REG
    wine regedit "$build/fonts.reg"
    wineserver -w
  fi
}
step "Wine prefix"
new_prefix "$build/wineprefix"

step "Tests under Wine"
# Brief output: failures, and each skipped test with its reason.
tests_status=0
tests_summary=()
# A test program that hangs fails after its time instead of holding the whole run.
wine_test_limit=900
for exe in "$build"/bin/vertan_{core,session,thread}_tests.exe; do
  name="$(basename "$exe" .exe)"
  status=0
  timeout --kill-after=10 "$wine_test_limit" wine "$exe" --gtest_brief=1 >"$build/$name.log" 2>&1 ||
    status=$?
  grep -v '^Running main()' "$build/$name.log" || true
  counts="$(grep -Eo '^\[  (PASSED|SKIPPED|FAILED)  ?\] [0-9]+ tests?' "$build/$name.log" |
    sed -E 's/^\[ *([A-Z]+) *\] ([0-9]+).*/\2 \L\1/' | paste -sd ',' | sed 's/,/, /g')"
  if [ "$status" -ne 0 ]; then
    tests_status=1
    tests_summary+=("$name FAILED (exit $status${counts:+; $counts})")
  else
    tests_summary+=("$name: $counts")
  fi
done
# The window tests choose the offscreen platform themselves. Under Wine their results on
# standard output are lost, so each class writes a file of its own.
ui_logs="$build/ui-tests"
rm -rf "$ui_logs"
mkdir -p "$ui_logs"
status=0
(cd "$build" && VERTAN_UI_TEST_LOGS=ui-tests timeout --kill-after=10 "$wine_test_limit" \
  wine bin/vertan_ui_tests.exe >"$build/vertan_ui_tests.log" 2>&1) ||
  status=$?
grep -h -A3 '^FAIL!' "$ui_logs"/*.txt || true
ui_counts="$(cat "$ui_logs"/*.txt 2>/dev/null | sed -nE 's/^Totals: ([0-9]+) passed, ([0-9]+) failed, ([0-9]+) skipped.*/\1 \2 \3/p' |
  awk '{p+=$1; f+=$2; s+=$3} END {printf "%d passed, %d failed, %d skipped", p, f, s}')"
if [ "$status" -ne 0 ]; then
  tests_status=1
  tests_summary+=("vertan_ui_tests FAILED (exit $status; $ui_counts; logs in $ui_logs)")
else
  tests_summary+=("vertan_ui_tests: $ui_counts in $(ls "$ui_logs" | wc -l) classes")
fi

step "vertan-report: Windows against Linux"
windows_report="$build/bin/vertan-report.exe"
out="$build/compare"
rm -rf "$out"
mkdir -p "$out"
cd "$root"  # relative names, so that the messages naming a file read the same on both
compared=0
differing=()
# Runs both tools with the same arguments; standard output, standard error and the exit status
# must agree byte for byte. A Windows run that differs is run once more and both runs are kept:
# Wine itself now and then fails to start a program, and a fault of ours repeats.
compare() {
  local name="$1"
  shift
  local status_linux=0 status_windows=0
  "$linux_report" "$@" >"$out/$name.linux.out" 2>"$out/$name.linux.err" || status_linux=$?
  compared=$((compared + 1))
  run_windows() {
    status_windows=0
    wine "$windows_report" "$@" >"$out/$name.windows.out" 2>"$out/$name.windows.err" ||
      status_windows=$?
  }
  agrees() {
    [ "$status_linux" = "$status_windows" ] &&
      cmp -s "$out/$name.linux.out" "$out/$name.windows.out" &&
      cmp -s "$out/$name.linux.err" "$out/$name.windows.err"
  }
  run_windows "$@"
  agrees && return 0
  local first_status="$status_windows"
  mv "$out/$name.windows.out" "$out/$name.windows.first.out"
  mv "$out/$name.windows.err" "$out/$name.windows.first.err"
  run_windows "$@"
  if agrees; then
    rerun_notes+=("$name: the first run under Wine ended with exit $first_status, the rerun agreed; its error output:")
    rerun_notes+=("$(sed 's/^/    /' "$out/$name.windows.first.err")")
  else
    differing+=("$name (exit $status_linux / $status_windows)")
  fi
}
rerun_notes=()
projects=(examples/*.Vertan tests/fixtures/regressions/*.Vertan)
for project in "${projects[@]}"; do
  base="$(basename "$project" .Vertan)"
  for mark in , .; do
    tag="$base.$([ "$mark" = , ] && echo comma || echo point)"
    compare "$tag.text" --decimal-separator "$mark" "$project"
    compare "$tag.json" --decimal-separator "$mark" --json "$project"
  done
done

# A Cyrillic folder and file name given as an argument.
cyrillic="$out/Проекты колонн"
mkdir -p "$cyrillic"
cp examples/default.Vertan "$cyrillic/Колонна К-1 (вариант 2).Vertan"
compare cyrillic-name --decimal-separator , "${cyrillic#"$root/"}/Колонна К-1 (вариант 2).Vertan"
cmp -s "$out/cyrillic-name.windows.out" "$out/default.comma.text.windows.out" ||
  differing+=("cyrillic-name (not the default project's report)")

step "vertan-report: the document's fonts on Windows"
# The tool draws on the offscreen platform, which on Windows sees no system font: the faces come
# from the Windows fonts folder. Run from drive C:, where no Linux folder is reachable by a
# Linux path, the PDF must carry Tahoma and the report's monospaced face.
font_problems=()
pdf_dir="$WINEPREFIX/drive_c/vertan-pdf"
rm -rf "$pdf_dir"
mkdir -p "$pdf_dir"
cp "$root/examples/default.Vertan" "$pdf_dir/"
status=0
(cd "$pdf_dir" && wine "$build/bin/vertan-report.exe" --pdf report.pdf --section-image section.png \
  default.Vertan >"$build/pdf.log" 2>&1) || status=$?
if [ "$status" -ne 0 ] || [ ! -s "$pdf_dir/report.pdf" ]; then
  font_problems+=("vertan-report --pdf exited $status: $(head -3 "$build/pdf.log")")
else
  pdf_fonts="$(pdffonts "$pdf_dir/report.pdf" | tail -n +3 | awk '{print $1}' | sed 's/^[A-Z]*+//' | sort -u | paste -sd ' ')"
  for face in Tahoma LiberationMono; do
    [[ " $pdf_fonts " == *"$face"* ]] || font_problems+=("the PDF has no $face (fonts: ${pdf_fonts:-none})")
  done
fi

step "Installer"
setup="$build/vertan-2.1-setup.exe"
install_problems=()
rm -rf "$build/wineprefix-install"  # a fresh prefix, as a PC the program was never on
new_prefix "$build/wineprefix-install"
rm -rf "$WINEPREFIX/drive_c/Program Files/Вертан"
program_dir="$WINEPREFIX/drive_c/Program Files/Вертан"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Вертан.lnk"
desktop="$WINEPREFIX/drive_c/users/Public/Desktop/Вертан.lnk"
# KEY [VALUE]: the value's data (the key's default without VALUE), empty when it is missing.
# Read from regedit's export, which keeps the Cyrillic text that `reg query` loses.
reg_value() {
  local exported="$build/key.reg" name="${2:+\"$2\"}"
  rm -f "$exported"
  wine regedit /e "$exported" "$(sed 's/^HKLM/HKEY_LOCAL_MACHINE/' <<<"$1")" >/dev/null 2>&1 || true
  [ -f "$exported" ] || return 0
  iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r' |
    awk -v name="${name:-@}" 'index($0, "[") == 1 { if (seen) exit; seen = 1; next }
      index($0, name "=") == 1 { print substr($0, length(name) + 2) }' |
    sed -E 's/^"(.*)"$/\1/; s/\\"/"/g; s/\\\\/\\/g'
}
install_started=$SECONDS
wine "$setup" /S || install_problems+=("the installer exited with $?")
wineserver -w
install_seconds=$((SECONDS - install_started))
for file in vertan.exe vertan-report.exe vertan.ico "$manual_name" uninstall.exe Qt6Core.dll \
  Qt6Widgets.dll Qt6Charts.dll Qt6Svg.dll Qt6PrintSupport.dll libstdc++-6.dll \
  platforms/qwindows.dll platforms/qoffscreen.dll styles/qmodernwindowsstyle.dll \
  iconengines/qsvgicon.dll imageformats/qsvg.dll translations/qtbase_ru.qm \
  Примеры/default.Vertan; do
  [ -f "$program_dir/$file" ] || install_problems+=("not installed: $file")
done
[ -f "$start_menu" ] || install_problems+=("no Start-menu entry")
[ -f "$desktop" ] || install_problems+=("no desktop shortcut")
classes='HKLM\Software\Classes'
[ "$(reg_value "$classes\\.Vertan")" = "Vertan.Project" ] || install_problems+=(".Vertan is not Vertan.Project")
open_command="$(reg_value "$classes\\Vertan.Project\\shell\\open\\command")"
[ "$open_command" = '"C:\Program Files\Вертан\vertan.exe" "%1"' ] ||
  install_problems+=("the project files open with: $open_command")
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vertan'
[ "$(reg_value "$uninstall_key" DisplayName)" = "Вертан 2.1" ] || install_problems+=("not in «Установка и удаление программ»")
# The installed tool runs where it was installed, with the installed DLLs.
installed_report="$(cd "$program_dir/Примеры" && wine ../vertan-report.exe --decimal-separator , default.Vertan 2>&1)" || true
if ! cmp -s <(printf '%s\n' "$installed_report") "$out/default.comma.text.linux.out"; then
  printf '%s\n' "$installed_report" >"$build/installed-report.out"
  diff "$build/installed-report.out" "$out/default.comma.text.linux.out" | head -20 || true
  install_problems+=("the installed vertan-report prints another report than the Linux one (in $build/installed-report.out)")
fi
timings+=("$step_name: $((SECONDS - step_started)) s (silent install $install_seconds s)")
step_name=""

step "The installed program under Xvfb"
. "$root/scripts/windows-e2e.sh"

step "Uninstalling"
quiet_uninstall="$(reg_value "$uninstall_key" QuietUninstallString)"
uninstaller="$(sed -E 's/^"([^"]+)".*/\1/' <<<"$quiet_uninstall")"
[ -n "$uninstaller" ] || install_problems+=("no QuietUninstallString")
# The uninstaller copies itself away and returns at once; wineserver -w waits for the copy.
wine "$uninstaller" /AllUsers /S || install_problems+=("the uninstaller exited with $?")
wineserver -w
[ ! -e "$program_dir" ] || install_problems+=("left behind: $(cd "$program_dir" && find . -mindepth 1 | head -5 | paste -sd ' ')")
[ ! -e "$start_menu" ] || install_problems+=("left behind: the Start-menu entry")
[ ! -e "$desktop" ] || install_problems+=("left behind: the desktop shortcut")
for key in "$classes\\.Vertan" "$classes\\Vertan.Project" "$uninstall_key"; do
  rm -f "$build/key.reg"
  wine regedit /e "$build/key.reg" "$(sed 's/^HKLM/HKEY_LOCAL_MACHINE/' <<<"$key")" >/dev/null 2>&1 || true
  [ ! -s "$build/key.reg" ] || install_problems+=("left behind: $key")
done

step "Installing for the current user alone"
user_dir="$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local | grep -v /Public/ | head -1)/Programs/Вертан"
user_key='HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vertan'
wine "$setup" /CurrentUser /S || install_problems+=("the installer for the current user exited with $?")
wineserver -w
[ -f "$user_dir/vertan.exe" ] || install_problems+=("for the current user: nothing in $user_dir")
[ ! -e "$program_dir" ] || install_problems+=("for the current user: installed into Program Files")
[ "$(reg_value "HKEY_CURRENT_USER\Software\Classes\.Vertan")" = "Vertan.Project" ] ||
  install_problems+=("for the current user: no .Vertan file type")
user_uninstaller="$(reg_value "$user_key" QuietUninstallString | sed -E 's/^"([^"]+)".*/\1/')"
[ -n "$user_uninstaller" ] || install_problems+=("for the current user: no uninstaller entry")
wine "$user_uninstaller" /CurrentUser /S || install_problems+=("the current user's uninstaller exited with $?")
wineserver -w
[ ! -e "$user_dir" ] || install_problems+=("for the current user, left behind: $user_dir")
rm -f "$build/key.reg"
wine regedit /e "$build/key.reg" "$user_key" >/dev/null 2>&1 || true
[ ! -s "$build/key.reg" ] || install_problems+=("for the current user, left behind: $user_key")
timings+=("$step_name: $((SECONDS - step_started)) s")
step_name=""

echo "== Summary =="
echo "Times: $(IFS=';'; echo "${timings[*]}" | sed 's/;/; /g'); all $((SECONDS - started)) s"
[ "${#rerun_notes[@]}" -eq 0 ] || printf '%s\n' "${rerun_notes[@]}"
failed=0
echo "Tests under Wine: $(IFS=';'; echo "${tests_summary[*]}" | sed 's/;/; /g')"
[ "$tests_status" -eq 0 ] || failed=1
if [ "${#differing[@]}" -gt 0 ]; then
  echo "vertan-report: ${#differing[@]} of $compared runs differ between Linux and Windows (outputs in $out):"
  printf '  %s\n' "${differing[@]}"
  for name in "${differing[@]}"; do
    name="${name%% *}"
    echo "--- $name: Windows error output"
    head -20 "$out/$name.windows.err"
    echo "--- $name: output differences (Linux < > Windows)"
    diff "$out/$name.linux.out" "$out/$name.windows.out" | cut -c1-300 | head -20 || true
  done
  failed=1
else
  echo "vertan-report: $compared runs over ${#projects[@]} projects (both decimal marks, text and JSON, and a Cyrillic folder) identical byte for byte on Linux and under Wine."
fi
if [ "${#font_problems[@]}" -gt 0 ]; then
  printf 'vertan-report fonts: %s\n' "${font_problems[@]}"
  failed=1
else
  echo "vertan-report.exe --pdf from drive C: embeds $pdf_fonts."
fi
if [ "${#install_problems[@]}" -gt 0 ]; then
  printf 'Installer: %s\n' "${install_problems[@]}"
  failed=1
else
  echo "Installer: $(basename "$setup") ($(($(stat -c %s "$setup") / 1024)) KiB) installs silently into Program Files with the Start-menu entry, the desktop shortcut, the .Vertan file type and its uninstaller entry, and for the current user alone into its own programs folder; each uninstaller leaves nothing behind."
fi
[ "${#e2e_notes[@]}" -eq 0 ] || printf 'The installed program, noted: %s\n' "${e2e_notes[@]}"
if [ "${#e2e_problems[@]}" -gt 0 ]; then
  printf 'The installed program: %s\n' "${e2e_problems[@]}"
  failed=1
else
  echo "The installed program: opened a project through its file type, calculated by keyboard, saved the report and the project into a Cyrillic folder; both identical byte for byte to the Linux program's."
fi
exit "$failed"
