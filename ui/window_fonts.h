#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The faces and colours the window is drawn with. Arial comes through its metric twin Liberation
// Sans, so captions take the room they were laid out for; "MS Sans Serif" through the default sans
// face of the desktop.

/// Maps the window's face names to the faces installed here. Safe to call more than once.
void InstallFontSubstitutions();

QFont ArialFont(int pixelSize, bool bold);
/// The heavy face of the word-mark.
QFont ArialBlackFont(int pixelSize);
/// The face of the registered-trademark sign.
QFont SymbolFont(int pixelSize);
/// The window's default face, MS Sans Serif 11 pixels.
QFont DefaultWindowFont();

/// Sets the colour a control writes its text in.
void SetTextColor(QWidget* control, const QColor& color);

inline const QColor Maroon(0x80, 0x00, 0x00);
inline const QColor Red(0xff, 0x00, 0x00);
inline const QColor Gray(0x80, 0x80, 0x80);
/// What a dialog says is wrong with what was typed into it.
inline const QColor ProblemRed(170, 0, 0);
