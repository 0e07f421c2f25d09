#include "schedule_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

ScheduleOpening OpenScheduleFile(const QString& path) {
    ScheduleOpening opening;
    const QFileInfo info(path);
    if (info.isDir()) {
        opening.error = QStringLiteral("«%1» — это папка, а не файл ведомости").arg(path);
        return opening;
    }
    QFile file(path);
    if (!info.exists()) {
        opening.error = QStringLiteral("файл «%1» не найден").arg(path);
        return opening;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        opening.error = QStringLiteral("файл «%1» не читается: %2").arg(path, file.errorString());
        return opening;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        opening.error = QStringLiteral("файл «%1» не читается: %2").arg(path, file.errorString());
        return opening;
    }
    opening.lines =
        ReadScheduleText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    opening.opened = true;
    return opening;
}

bool SaveFileAtomically(const QString& path, const std::string& bytes, QString* error) {
    // A device or a pipe cannot be replaced by a new file; renaming over it would remove it.
    if (const QFileInfo existing(path); existing.exists() && !existing.isFile()) {
        if (error != nullptr)
            *error = QStringLiteral("«%1» — не обычный файл").arg(path);
        return false;
    }
    QSaveFile file(path);
    const auto fail = [&file, error]() {
        if (error != nullptr)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return fail();
    if (!file.commit()) {
        if (error != nullptr)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool SaveScheduleFile(const QString& path, const std::vector<ScheduleLine>& lines, QString* error) {
    return SaveFileAtomically(path, ScheduleText(lines), error);
}

QStringList ScheduleLineProblems(const QString& path, const std::vector<ScheduleLine>& lines) {
    QStringList problems;
    for (const ScheduleLine& line : lines)
        if (!line.problem.empty())
            problems << QStringLiteral("%1, строка %2: %3")
                            .arg(path)
                            .arg(line.fileLine)
                            .arg(QString::fromStdString(line.problem));
    return problems;
}
