#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The small dialog that puts the page's case into the schedule: the run's name (no longer than a sheet
// prints) and its length in metres (a decimal comma or point), and, for a run opened from the schedule,
// whether it goes back in its place.
class RunDialog : public QDialog {
    Q_OBJECT
  public:
    explicit RunDialog(QWidget* parent = nullptr);

    void SetName(const QString& name);
    void SetLength(double metres);
    /// Offers to put the run back in place of `what` (a row's description), the run named `name`: ticked
    /// while the name typed is that name, unless the user ticks or clears it.
    void OfferReplacing(const QString& what, const QString& name);

    QString Name() const;
    /// The length typed, metres; 0 while it is not a run's length (and OK is disabled).
    double Length() const;
    bool Replacing() const;
    /// Whether the run can go into the schedule: a length, and a name a sheet can print.
    bool Complete() const;

    QLineEdit* NameEdit() const { return nameEdit_; }
    QLineEdit* LengthEdit() const { return lengthEdit_; }
    QCheckBox* ReplaceBox() const { return replace_; }

  private:
    void Check();

    QLineEdit* nameEdit_ = nullptr;
    QLineEdit* lengthEdit_ = nullptr;
    QLabel* problem_ = nullptr;
    QCheckBox* replace_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    double length_ = 0;
    bool replaceOffered_ = false;
    QString replacedName_;
    /// The user ticked or cleared «Заменить» by hand: the name no longer decides it.
    bool replaceChosen_ = false;
};
