/*
 * Groups the digits of a whole figure by inserting separators into a copy.
 */
#include "grouped_figure.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString WithThinSpaces(const QString& figure) {
    static const QRegularExpression number(u"^-?\\d{4,}(,\\d+)?$"_s);
    if (!number.match(figure).hasMatch())
        return figure;
    QString grouped = figure;
    const qsizetype comma = grouped.indexOf(u',');
    const qsizetype digitsEnd = comma < 0 ? grouped.size() : comma;
    const qsizetype digitsStart = grouped.startsWith(u'-') ? 1 : 0;
    // Working from the right keeps the remaining positions valid: "71089,40" gets its space at 2,
    // and "-123456" none after the sign.
    for (qsizetype at = digitsEnd - 3; at > digitsStart; at -= 3)
        grouped.insert(at, QChar(0x202F));
    return grouped;
}
