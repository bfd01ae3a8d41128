// The main window's fixed layout as one table: every group, label and control with its place
// in pixels (relative to its group, or to the client area below the menu bar), its caption and
// tool tip, and the session item it shows. The window is built from this table and the layout
// test walks the same table.
#pragma once

#include <span>

namespace vertan::ui {

inline constexpr int kClientWidth = 1267;
inline constexpr int kClientHeight = 672;
inline constexpr int kToolBarHeight = 25;

enum class ControlKind {
    ToolBar,     // the row of tool buttons
    Group,       // a captioned group box
    Label,       // one line of text
    WrapLabel,   // text that may wrap onto a second line
    Message,     // Label_Message: bold, word-wrapped, text from the session
    Note,        // Label_Y / Label_Z: text from the session's grid state
    Input,       // a session text box the user types into (binding: TextBox)
    Plate,       // a read-only session text box filled from the catalogue (binding: TextBox)
    Result,      // a read-only result box (binding: index into ResultsDisplay::boxes)
    Kmax,        // ED_kmax
    Verdict,     // the verdict of the last valid run, beside ED_kmax
    Governing,   // the governing load case, near ED_kmax
    Ndm,         // ED_kndm: kНДМ of the deformation model, live
    List,        // a drop-down list (binding: ListBox)
    RadioGroup,  // a captioned group of radio buttons (binding: RadioGroup)
    Radio,       // one item of the radio group named as its group (binding: item position)
    Check,       // a check box (binding: CheckBox)
    Button,      // a push button
    Grid,        // a two-row spacing grid (binding: GridAxis)
    Picture,     // the section drawing
};

struct ControlPlace {
    const char* name;   // object name of the widget
    const char* group;  // object name of the parent, "" for the client area
    ControlKind kind;
    int x, y, w, h;
    const char* text;  // caption, label text or radio item; "" for none
    const char* tip;   // tool tip; "" for none
    int binding;       // see ControlKind; -1 where nothing is bound
};

// Parents come before their children.
std::span<const ControlPlace> MainWindowPlaces();

}  // namespace vertan::ui
