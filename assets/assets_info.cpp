/*
 * Builds Qt resource paths as plain strings; whether the resource exists is not checked here.
 */
#include "assets_info.h"

#include <QString>

QString HelpResourcePath() {
    return QStringLiteral(":/help/TubeHelp.html");
}

QString ReferenceTextPath(int page) {
    return QStringLiteral(":/text/memo%1.txt").arg(page);
}

QString ImagePath(const char* fileName) {
    return QStringLiteral(":/images/") + QString::fromLatin1(fileName);
}
