#pragma once

// The board read by a screen reader: the view is a pane with one accessible child per field,
// one for the dice and one per row of the player panel, before its child widgets (the roll
// button). Installed once; every board view then answers through it.
void InstallBoardAccessibility();

// The index among the board's accessible children of a field.
inline int BoardAccessibleChild(int field) {
    return field;
}
