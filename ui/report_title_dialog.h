#pragma once

#include "report_extras.h"

#include <QDialog>

class QLineEdit;

// Asked before the report prints: the object, the engineer and the date for its title block. What was
// written last is offered again, in this session and the next; the first time the lines are empty.
class ReportTitleDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ReportTitleDialog(QWidget* parent = nullptr);

    /// The title block as the dialog holds it (the check thickness left empty).
    ReportExtras Title() const;
    /// Keeps the title for the next report, and the next start of the program.
    void Remember() const;

    QLineEdit* ObjectEdit() const { return object_; }
    QLineEdit* AuthorEdit() const { return author_; }
    QLineEdit* DateEdit() const { return date_; }

  private:
    QLineEdit* object_ = nullptr;
    QLineEdit* author_ = nullptr;
    QLineEdit* date_ = nullptr;
};
