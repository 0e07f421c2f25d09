// The schedule window and its file on the disk: a change made there by somebody else since the window
// read or wrote the file is told when the window becomes active, and asked about before saving over it.
#include "schedule_window.h"

#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

void ScheduleWindow::RememberFile(const QString& path, const FileStamp& stamp) {
    path_ = path;
    stamp_ = stamp;
    changeTold_ = false;
}

void ScheduleWindow::CheckFileOnDisk() {
    if (path_.isEmpty() || changeTold_ || !ChangedSince(path_, stamp_))
        return;
    changeTold_ = true;
    Tell(QStringLiteral("Файл «%1» изменен на диске другой программой или другим пользователем после того, "
                        "как ведомость была открыта или сохранена.\nПри сохранении будет предложено "
                        "сохранить ведомость в другой файл или перезаписать изменения.")
             .arg(path_),
         true);
}

void ScheduleWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Told once the activation is over, so that the box does not come between the window and its focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &ScheduleWindow::CheckFileOnDisk);
}

ScheduleWindow::DiskAnswer ScheduleWindow::AskAboutChangedFile() {
    const QString question =
        QStringLiteral("Файл «%1» изменен на диске после того, как ведомость была открыта или сохранена. "
                       "Если записать ведомость поверх него, эти изменения пропадут.")
            .arg(path_);
    if (ChangedOnDiskHook)
        return ChangedOnDiskHook(question);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ведомость"), question, QMessageBox::NoButton, this);
    QPushButton* saveAs = box.addButton(QStringLiteral("Сохранить в другой файл…"), QMessageBox::AcceptRole);
    QPushButton* overwrite = box.addButton(QStringLiteral("Перезаписать"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(saveAs);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == saveAs)
        return DiskAnswer::SaveAs;
    return box.clickedButton() == overwrite ? DiskAnswer::Overwrite : DiskAnswer::Cancel;
}
