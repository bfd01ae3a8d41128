# Sourced by scripts/test-windows.sh with the installer's prefix in WINEPREFIX and the program
# installed: under Xvfb, opens a project through its file type (as a double click does), tabs to
# «Рассчитать» and presses it, saves the report and the project into a Cyrillic folder through
# the system's file dialogs (the paths pasted: xdotool cannot type Cyrillic into Wine), and
# compares both files with the Linux program's bytes. Adds what is wrong to e2e_problems and
# keeps a picture of the windows at the end in VERTAN_WINDOWS_SHOTS when set (only then: the
# picture's grab takes the keyboard focus from the window being driven).
e2e_problems=()
e2e_notes=()
# Whatever happens, the display, its window manager and the prefix's programs end with the run.
trap 'kill "${e2e_wm:-}" "${e2e_xvfb:-}" 2>/dev/null; wineserver -k 2>/dev/null; true' EXIT
e2e_display=":$((90 + RANDOM % 9))"
Xvfb "$e2e_display" -screen 0 1366x768x24 -nolisten tcp >"$build/xvfb.log" 2>&1 &
e2e_xvfb=$!
export DISPLAY="$e2e_display"
sleep 1
openbox >"$build/openbox.log" 2>&1 &
e2e_wm=$!
e2e_log() { echo "  $(date +%T) $*"; }
e2e_shot() {  # NAME: a picture of the whole screen; the grab takes the focus, which goes back
  [ -n "${VERTAN_WINDOWS_SHOTS:-}" ] || return 0
  local active
  active="$(xdotool getactivewindow 2>/dev/null || true)"
  mkdir -p "$VERTAN_WINDOWS_SHOTS"
  import -window root "$VERTAN_WINDOWS_SHOTS/$1.png"
  [ -z "$active" ] || xdotool windowactivate --sync "$active" 2>/dev/null || true
  sleep 0.5
}
# TITLE-PATTERN [SECONDS]: the window's id once it is there (30 s at most), empty if it is not.
# Polled: xdotool's own --sync gives up on the first window that vanishes while it looks.
e2e_wait() {
  local found="" tries=$(( ${2:-30} * 4 ))
  while [ "$tries" -gt 0 ]; do
    found="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)"
    [ -z "$found" ] || break
    sleep 0.25
    tries=$((tries - 1))
  done
  printf '%s' "$found"
}
e2e_gone() {  # WINDOW: waits until it has closed (10 s at most); fails if it has not
  for _ in $(seq 50); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.2
  done
  return 1
}
e2e_save_as() {  # DIALOG PATH: the path typed into the system's save dialog, then Enter
  sleep 1
  e2e_paste "$2"
  xdotool key Return
  e2e_gone "$1" || { e2e_shot "dialog-stays-$(date +%s)"; e2e_log "the dialog stays open"; }
  sleep 1
}
e2e_paste() {  # TEXT: in place of the focused field's text, through the clipboard
  printf '%s' "$1" | xclip -selection clipboard
  sleep 0.3
  xdotool key End shift+Home BackSpace ctrl+v
  sleep 0.3
}

# The decimal comma of a Russian Windows.
cat >"$build/locale.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Control Panel\International]
"sDecimal"=","
REG
wine regedit "$build/locale.reg"
wineserver -w

documents="$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/Documents"
[ -d "$documents" ] || documents="$(ls -d "$WINEPREFIX"/drive_c/users/*/Documents | grep -v Public | head -1)"
windows_documents="C:\\users\\$(basename "$(dirname "$documents")")\\Documents"
mkdir -p "$documents/Колонны" "$documents/Отчёты колонн"
cp "$root/examples/default.Vertan" "$documents/Колонны/Колонна К-2.Vertan"
wine start "$windows_documents\\Колонны\\Колонна К-2.Vertan" >"$build/start.log" 2>&1 &
main_window="$(e2e_wait 'Вертан v2\.1 - \[.*Колонна К-2\.Vertan\]')"
if [ -z "$main_window" ]; then
  e2e_problems+=("the project's file type did not open the program with the project")
else
  sleep 2  # start-up: the first calculation, then the project
  xdotool windowactivate --sync "$main_window"
  sleep 1
  report_window=""
  for attempt in 1 2 3; do  # a lost press is pressed again
    xdotool key F9  # Расчёт → Рассчитать
    e2e_log "pressed F9, «Рассчитать» ($attempt)"
    sleep 3
    xdotool key ctrl+r  # Вывод отчёта, available once calculated
    report_window="$(e2e_wait '^Отчёт$' 15)"
    [ -z "$report_window" ] || break
    xdotool windowactivate "$main_window" 2>/dev/null || true
    sleep 1
  done
  if [ -z "$report_window" ]; then
    e2e_problems+=("no report window after the calculation")
  else
    xdotool windowactivate --sync "$report_window"
    sleep 1
    xdotool key Tab  # from the text to «Сохранить как...»
    sleep 1
    # Under load Wine now and then loses the first press of a button just focused: pressed
    # again while no dialog has come (the focus stays on the button).
    dialog=""
    for attempt in 1 2 3; do
      xdotool key space
      e2e_log "pressed «Сохранить как...» in the report window ($attempt)"
      dialog="$(e2e_wait '^Сохранить как$' 20)"
      [ -z "$dialog" ] || break
    done
    if [ -z "$dialog" ]; then
      e2e_shot report-no-dialog
      e2e_problems+=("no file dialog for the report")
    else
      e2e_save_as "$dialog" "$windows_documents\\Отчёты колонн\\Колонна К-2.txt"
    fi
    # The report window is closed, as a user would, and the main window has the keyboard again.
    xdotool windowactivate "$report_window" 2>/dev/null || true
    sleep 0.5
    xdotool key alt+F4
    e2e_gone "$report_window" || e2e_log "the report window stays open"
  fi
  dialog=""
  for attempt in 1 2 3; do
    xdotool windowactivate "$main_window" 2>/dev/null || true
    sleep 1
    xdotool key ctrl+alt+s  # Сохранить как
    e2e_log "pressed Ctrl+Alt+S ($attempt)"
    dialog="$(e2e_wait '^Сохранить как$' 20)"
    [ -z "$dialog" ] || break
  done
  if [ -z "$dialog" ]; then
    e2e_shot project-no-dialog
    e2e_problems+=("no file dialog for the project")
  else
    e2e_save_as "$dialog" "$windows_documents\\Отчёты колонн\\Колонна К-2 копия.Vertan"
  fi
  e2e_shot main-window-saved
  title=""
  for _ in $(seq 40); do  # the title follows the save
    title="$(xdotool getwindowname "$main_window" 2>/dev/null || true)"
    [[ "$title" != *'\Отчёты колонн\Колонна К-2 копия.Vertan]' ]] || break
    sleep 0.25
  done
  # Noted, not failed: the window tests check the title after «Сохранить как» under Wine, and
  # the X window's name under Xvfb has been seen to lag behind the program's title.
  [[ "$title" == *'\Отчёты колонн\Колонна К-2 копия.Vertan]' ]] ||
    e2e_notes+=("the X window's name after saving: $title")
fi

# The Linux program's bytes: the same report as Windows-1251 text with CR LF, and the project
# as read and written back.
saved_report="$documents/Отчёты колонн/Колонна К-2.txt"
saved_project="$documents/Отчёты колонн/Колонна К-2 копия.Vertan"
"$linux_report" --decimal-separator , "$root/examples/default.Vertan" |
  iconv -f UTF-8 -t CP1251 | sed 's/$/\r/' >"$build/e2e-report.linux.txt"
if [ ! -f "$saved_report" ]; then
  e2e_problems+=("no report saved in the Cyrillic folder")
elif ! cmp -s "$saved_report" "$build/e2e-report.linux.txt"; then
  cp "$saved_report" "$build/e2e-report.windows.txt"
  e2e_problems+=("the saved report differs from the Linux one ($build/e2e-report.{windows,linux}.txt)")
fi
if [ ! -f "$saved_project" ]; then
  e2e_problems+=("no project saved in the Cyrillic folder")
elif ! cmp -s "$saved_project" "$root/examples/default.Vertan"; then
  e2e_problems+=("the saved project differs from the one opened")
fi

wineserver -k 2>/dev/null || true
kill "$e2e_wm" "$e2e_xvfb" 2>/dev/null || true
wait "$e2e_wm" "$e2e_xvfb" 2>/dev/null || true
trap - EXIT
unset DISPLAY
