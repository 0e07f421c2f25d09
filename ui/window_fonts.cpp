/*
 * Builds the program's fonts by face name and lets Qt's substitution table supply another face
 * where the named one is not installed, so the substitutions belong before the first text is
 * drawn.
 */
#include "window_fonts.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

void InstallFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"));
    // Substitutes are tried in the order given, and a name already in the list is not added twice.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Symbol"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

QFont ArialFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont ArialBlackFont(int pixelSize) {
    QFont font(QStringLiteral("Arial Black"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    // The weight is requested as well as the name, so that a substituted Liberation Sans still
    // comes out heavy.
    font.setWeight(QFont::Black);
    return font;
}

QFont SymbolFont(int pixelSize) {
    QFont font(QStringLiteral("Symbol"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

QFont DefaultWindowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

void SetTextColor(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    // TLabel paints with its foreground role, by default WindowText; a line edit writes in the
    // Text role and would keep its colour.
    palette.setColor(QPalette::WindowText, color);
    control->setPalette(palette);
}
