/*
 * Turns a schedule file into lines, a layout and a stamp, and writes such lines back in one atomic
 * save. Opening goes in stages, and a failure ends it with a message and `opened` still false:
 * first the path is judged, then the file is opened, read and measured. The stamp and the lines
 * come from the same bytes, so they cannot describe two different states of the file.
 */
#include "schedule_io.h"

#include "file_reason.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>

ScheduleOpening OpenScheduleFile(const QString& path) {
    ScheduleOpening opening;
    const auto fail = [&opening, &path](FileReason reason, const QString& other) {
        opening.error = QStringLiteral("«%1»: %2").arg(path, FileReasonText(reason, other));
        return opening;
    };
    if (const FileReason reason = ScheduleReadReason(path); reason != FileReason::None)
        return fail(reason, {});
    QFile file(path);
    // Cleared so that an EACCES seen below comes from this open and not from an earlier call.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return fail(errno == EACCES ? FileReason::NoPermission : FileReason::Other, file.errorString());
    // No more than a schedule may be, even when the file grows while it is read.
    const QByteArray bytes = file.read(LargestScheduleBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(FileReason::Other, file.errorString());
    // A file of just the limit passes; the one byte asked for beyond it gives away a longer one.
    if (bytes.size() > LargestScheduleBytes)
        return fail(FileReason::TooLarge, {});
    opening.stamp =
        StampOfContent(path, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    opening.lines = ReadScheduleText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &opening.layout);
    opening.opened = true;
    return opening;
}

bool SaveScheduleFile(const QString& path, const std::vector<ScheduleLine>& lines,
                      const ScheduleLayout& layout, QString* error) {
    return SaveFileAtomically(path, ScheduleText(lines, layout), error);
}

QStringList ScheduleLineProblems(const QString& path, const std::vector<ScheduleLine>& lines) {
    QStringList problems;
    for (const ScheduleLine& line : lines)
        if (!line.problem.empty())
            problems << QStringLiteral("%1, строка %2: %3")
                            .arg(path)
                            .arg(line.fileLine)
                            .arg(QString::fromStdString(line.problem.russian()));
    return problems;
}
