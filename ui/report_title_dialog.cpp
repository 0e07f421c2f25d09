/*
 * Asks for the object, author and date that head a printed report. The object and author start
 * from the values kept in the settings, the date starts empty. Each edit of a field runs Check,
 * which puts the trimmed texts through the title check, shows its message and lets the print
 * button work when there is none. The dialog does not store anything by itself: the caller reads
 * Title and calls Remember while the dialog still exists.
 */
#include "report_title_dialog.h"

#include "report_title.h"
#include "window_fonts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Texts already kept are found by these keys; under a changed key the fields would start empty.
const QString ObjectKey = QStringLiteral("report/object");
const QString AuthorKey = QStringLiteral("report/author");
// Where an earlier version kept the date of the last calculation; it is cleared when a title is kept.
const QString DateKey = QStringLiteral("report/date");

// Names the organisation and application outright, so the store does not depend on the names set
// on the application object. QSettings cannot be copied; the returned object is built directly in
// the caller's variable.
QSettings KeptSettings() {
    return QSettings(QStringLiteral("kvarset"), QStringLiteral("kvarset"));
}

QLineEdit* MakeLine(QWidget* parent, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(320);
    return edit;
}

QString Caption(int field) {
    return QString::fromUtf8(TitleFieldCaption(field)) + u':';
}

} // namespace

ReportTitleDialog::ReportTitleDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ReportTitleDialog"));
    setWindowTitle(QStringLiteral("Печать отчета"));
    const QSettings settings = KeptSettings();
    object_ = MakeLine(this, "ReportObject", settings.value(ObjectKey).toString());
    author_ = MakeLine(this, "ReportAuthor", settings.value(AuthorKey).toString());
    date_ = MakeLine(this, "ReportDate", QString());
    // The example shows while the field is empty and is not part of text(), so it never reaches
    // the title.
    date_->setPlaceholderText(QStringLiteral("например, 16.12.2026"));
    auto* form = new QFormLayout;
    form->addRow(Caption(TitleObject), object_);
    form->addRow(Caption(TitleAuthor), author_);
    form->addRow(Caption(TitleDate), date_);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("ReportTitleProblem"));
    problem_->setWordWrap(true);
    SetTextColor(problem_, ProblemRed);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Печать"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QLineEdit* edit : {object_, author_, date_})
        connect(edit, &QLineEdit::textChanged, this, &ReportTitleDialog::Check);
    // The texts were set before the signals were connected, so the first check has to be run by
    // hand.
    Check();
}

// Trimming turns a field of blanks into an empty one; the strings are UTF-8.
ReportExtras ReportTitleDialog::Title() const {
    ReportExtras title;
    title.object = object_->text().trimmed().toStdString();
    title.author = author_->text().trimmed().toStdString();
    title.date = date_->text().trimmed().toStdString();
    return title;
}

// Checks exactly what Title returns, so the texts that pass are the ones the caller gets.
QString ReportTitleDialog::Problem() const {
    return QString::fromStdString(TitleBlockProblem(TitleTextsOf(Title())).russian);
}

void ReportTitleDialog::Check() {
    const QString problem = Problem();
    problem_->setText(problem);
    // Hidden, the label gives its room in the layout back.
    problem_->setVisible(!problem.isEmpty());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

// Keeps the object and author trimmed as in Title; the date is left out, to be typed for each
// report.
void ReportTitleDialog::Remember() const {
    QSettings settings = KeptSettings();
    settings.setValue(ObjectKey, object_->text().trimmed());
    settings.setValue(AuthorKey, author_->text().trimmed());
    settings.remove(DateKey);
}
