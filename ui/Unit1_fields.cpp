#include "Unit1.h"

#include "field_mark.h"
#include "pick_list_value.h"
#include "report_title_dialog.h"

// How the page answers for the values its fields hold: a list laid over a field shows the field's
// value, a field whose text is not a number is marked where the user can mend it, and the report
// prints the page's check of a thickness under the title the engineer gives it; each regime keeps a
// thickness to check of its own.

void TForm1::MarkFieldNotNumber(int field) {
    TEdit* edit = FieldEdit(field);
    if (edit == nullptr || !edit->isVisible())
        return;
    MarkFieldRefused(edit);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void TForm1::FollowFieldInList(int field) {
    PickList* list = field == SupplyTemp ? TempList : field == DiameterTarget ? DiaList : nullptr;
    if (list != nullptr && list->isVisible())
        ShowFieldValueIn(list, FieldEdit(field)->text());
}

bool TForm1::AskReportTitle(ReportExtras& extras) {
    ReportTitleDialog dialog(this);
    const bool accepted = ReportTitleHook ? ReportTitleHook(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted)
        return false;
    // The dialog keeps its OK button off while a text does not fit; a title given otherwise is told.
    if (const QString problem = dialog.Problem(); !problem.isEmpty()) {
        ShowInformation(QString(QStringLiteral("Отчет не напечатан: ") + problem + u'.').toStdString());
        return false;
    }
    dialog.Remember();
    extras = dialog.Title();
    extras.checkThicknessMm = Cyl_Pan->CheckedThicknessMm();
    return true;
}

void TForm1::ShowRegimeCheck(int regime) {
    // A thickness typed to check one regime's pipe is no question about another regime's.
    if (checkRegime_ == regime)
        return;
    checkTexts_[checkRegime_] = Cyl_Pan->CheckEdit()->text();
    Cyl_Pan->CheckEdit()->setText(checkTexts_[regime]);
    checkRegime_ = regime;
}
