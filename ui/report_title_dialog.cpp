/*
 * Fills three lines from the stored settings when the dialog is built and gives their text back in
 * two separate ways: as UTF-8 strings for the report, or written to the settings. Accepting the
 * dialog stores nothing by itself, so the caller has to call Remember for the text to be offered
 * again. Both ways trim the blanks at the ends, so the kept text matches the returned title.
 */
#include "report_title_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

const QString ObjectKey = QStringLiteral("report/object");
const QString AuthorKey = QStringLiteral("report/author");
const QString DateKey = QStringLiteral("report/date");

// Reading and writing both come through here, so they reach the same store. QSettings cannot be
// copied; returning it by value works because C++17 builds it directly in the caller's variable.
QSettings KeptSettings() {
    return QSettings(QStringLiteral("kvarset"), QStringLiteral("kvarset"));
}

QLineEdit* MakeLine(QWidget* parent, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(320);
    return edit;
}

} // namespace

ReportTitleDialog::ReportTitleDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ReportTitleDialog"));
    setWindowTitle(QStringLiteral("Печать отчета"));
    const QSettings settings = KeptSettings();
    // A key that was never written gives an invalid QVariant, which converts to an empty string.
    object_ = MakeLine(this, "ReportObject", settings.value(ObjectKey).toString());
    author_ = MakeLine(this, "ReportAuthor", settings.value(AuthorKey).toString());
    date_ = MakeLine(this, "ReportDate", settings.value(DateKey).toString());
    date_->setPlaceholderText(QStringLiteral("например, 16.12.2026"));
    // Has no parent yet: adding it to the outer layout below hands over its ownership.
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Объект:"), object_);
    form->addRow(QStringLiteral("Исполнитель:"), author_);
    form->addRow(QStringLiteral("Дата:"), date_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the text changes; the button keeps its role, so pressing it still emits accepted.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Печать"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ReportExtras ReportTitleDialog::Title() const {
    ReportExtras title;
    title.object = object_->text().trimmed().toStdString();
    title.author = author_->text().trimmed().toStdString();
    title.date = date_->text().trimmed().toStdString();
    return title;
}

void ReportTitleDialog::Remember() const {
    QSettings settings = KeptSettings();
    settings.setValue(ObjectKey, object_->text().trimmed());
    settings.setValue(AuthorKey, author_->text().trimmed());
    settings.setValue(DateKey, date_->text().trimmed());
}
