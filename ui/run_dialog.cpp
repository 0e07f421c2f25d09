/*
 * Lets the user name a run and give its length, and holds OK disabled until both can go into the
 * schedule. A change in either text field calls Check(), which parses the length into length_,
 * picks the message to show and sets OK. The replace box has a path of its own: it stays hidden
 * until OfferReplacing(), then follows the name typed until the user clicks it. Callers fill the
 * fields through the setters and read Name(), Length() and Replacing() back once the dialog is
 * accepted.
 */
#include "run_dialog.h"

#include "number_text.h"
#include "run_length.h"
#include "run_name.h"
#include "schedule_text.h"
#include "window_fonts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RunDialog::RunDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RunDialog"));
    setWindowTitle(QStringLiteral("В ведомость"));
    auto* form = new QFormLayout;
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("RunName"));
    nameEdit_->setPlaceholderText(QStringLiteral("например, Т1, участок 3"));
    nameEdit_->setMinimumWidth(260);
    lengthEdit_ = new QLineEdit(this);
    lengthEdit_->setObjectName(QStringLiteral("RunLength"));
    form->addRow(QStringLiteral("&Наименование участка:"), nameEdit_);
    form->addRow(QStringLiteral("&Длина участка, м:"), lengthEdit_);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("RunProblem"));
    SetTextColor(problem_, ProblemRed);
    replace_ = new QCheckBox(this);
    replace_->setObjectName(QStringLiteral("RunReplace"));
    replace_->hide();
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Добавить"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(replace_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lengthEdit_, &QLineEdit::textChanged, this, &RunDialog::Check);
    connect(nameEdit_, &QLineEdit::textChanged, this, &RunDialog::Check);
    connect(nameEdit_, &QLineEdit::textChanged, this, [this] {
        if (replaceOffered_ && !replaceChosen_)
            replace_->setChecked(Name() == replacedName_);
    });
    // clicked comes from the user and not from setChecked(), so the ticks the name handler makes
    // do not count as a choice. The caption hangs on toggled instead, which reports both.
    connect(replace_, &QCheckBox::clicked, this, [this] { replaceChosen_ = true; });
    connect(replace_, &QCheckBox::toggled, this, [this](bool on) {
        buttons_->button(QDialogButtonBox::Ok)
            ->setText(on ? QStringLiteral("Заменить") : QStringLiteral("Добавить"));
    });
    // No textChanged has come yet, so the first state of OK is set here.
    Check();
}

void RunDialog::SetName(const QString& name) {
    nameEdit_->setText(name);
}

// The figure passes through the text field: setText() runs Check(), and Length() then returns the
// number read back from that text.
void RunDialog::SetLength(double metres) {
    lengthEdit_->setText(QString::fromStdString(FigureText(metres, 2)));
}

void RunDialog::OfferReplacing(const QString& what, const QString& name) {
    replace_->setText(QStringLiteral("&Заменить %1").arg(what));
    // Trimmed because Name() is trimmed too: « Т1 » and «Т1» must compare equal, or the box would
    // start cleared.
    replacedName_ = name.trimmed();
    // A run given a name of its own is another run: it replaces none unless the user asks.
    replace_->setChecked(Name() == replacedName_);
    replace_->show();
    replaceOffered_ = true;
}

QString RunDialog::Name() const {
    return nameEdit_->text().trimmed();
}

double RunDialog::Length() const {
    return length_;
}

bool RunDialog::Replacing() const {
    return replaceOffered_ && replace_->isChecked();
}

bool RunDialog::Complete() const {
    // The same two conditions as OK in Check(): length_ is 0 whenever the typed length was
    // refused.
    return length_ > 0 && RunNameProblem(Name().toStdString()).empty();
}

void RunDialog::Check() {
    double length = 0;
    const bool lengthOk = ReadTypedNumber(lengthEdit_->text().toStdString(), length) && IsRunLength(length);
    length_ = lengthOk ? length : 0;
    const CaseProblem nameProblem = RunNameProblem(Name().toStdString());
    // One message at a time, the name's first. A length field still empty gets no message.
    if (!nameProblem.empty())
        problem_->setText(QString::fromStdString(nameProblem.russian));
    else
        problem_->setText(lengthOk || lengthEdit_->text().isEmpty()
                              ? QString()
                              : QString::fromStdString("Длина — " + RunLengthRule()));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(lengthOk && nameProblem.empty());
}
