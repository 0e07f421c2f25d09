#include "reference_text.h"

#include "assets_info.h"

#include <QFile>
#include <QString>

QString ReferenceText(int page) {
    QFile file(ReferenceTextPath(page));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Справочный текст не найден в составе программы.");
    return QString::fromUtf8(file.readAll());
}
