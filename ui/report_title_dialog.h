#pragma once

#include "report_extras.h"

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Asked before the report prints: the object, the engineer and the date of the calculation for its
// title block. The object and the engineer written last are offered again, in this session and the
// next; the date of a calculation is not, so that no sheet carries the date of an earlier one. A text
// the title block has no room for is refused here, with the reason, and the report is not printed.
class ReportTitleDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ReportTitleDialog(QWidget* parent = nullptr);

    /// The title block as the dialog holds it (the check thickness left empty).
    ReportExtras Title() const;
    /// Why the title cannot be printed as it stands; empty when it can.
    QString Problem() const;
    /// Keeps the object and the engineer for the next report, and the next start of the program.
    void Remember() const;

    QLineEdit* ObjectEdit() const { return object_; }
    QLineEdit* AuthorEdit() const { return author_; }
    QLineEdit* DateEdit() const { return date_; }
    QLabel* ProblemLabel() const { return problem_; }

  private:
    void Check();

    QLineEdit* object_ = nullptr;
    QLineEdit* author_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLabel* problem_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};
