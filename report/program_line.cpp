/*
 * Formats the version and the norm's name into one caption.
 */
#include "program_line.h"

const char* ProgramVersion() {
    return KVARSET_VERSION;
}

// One arg() call fills both markers, so inserted text is never rescanned.
QString ProgramSheetLine(NormSet set) {
    return QStringLiteral("Кварсет %1\nрасчет по %2")
        .arg(QString::fromUtf8(ProgramVersion()), QString::fromUtf8(NormSetName(set)));
}
