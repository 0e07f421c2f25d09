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

bool SaveFileAtomically(const QString& path, const std::string& bytes, QString* error,
                        QString* englishError) {
    const auto fail = [error, englishError](const QString& russian, const QString& english) {
        if (error != nullptr)
            *error = russian;
        if (englishError != nullptr)
            *englishError = english;
        return false;
    };
    // A device or a pipe cannot be replaced by a new file; renaming over it would remove it.
    if (const QFileInfo existing(path); existing.exists() && !existing.isFile())
        return fail(QStringLiteral("«%1» — не обычный файл").arg(path), QStringLiteral("not a regular file"));
    QSaveFile file(path);
    // Qt's own reasons are in the language of the translations the program loaded.
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString(), file.errorString());
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason, reason);
    }
    if (!file.commit())
        return fail(file.errorString(), file.errorString());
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
                            .arg(QString::fromStdString(line.problem.russian));
    return problems;
}
