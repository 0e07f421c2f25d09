// What the page shows is what it calculates: the list laid over a field shows the field's value after
// every way the field can change, a field that is not a number stops the calculation where the user
// can see it, and whatever the calculation wrote greys with its result.
#include "Unit1.h"
#include "application_setup.h"
#include "calc_record.h"
#include "cylinder_plate.h"
#include "field_mark.h"
#include "schedule_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString ZeroLine = QStringLiteral("Толщина тепловой изоляции = 0,0 мм");

// The number a field or list text stands for, the list's remark left aside: "114 (4')" is 114.
QString NumberPart(const QString& text) {
    const qsizetype bracket = text.indexOf(u'(');
    return (bracket < 0 ? text : text.left(bracket)).trimmed();
}

} // namespace

class PageValuesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void diameterListFollowsTheField_data();
    void diameterListFollowsTheField();
    void fieldTextsThatAreNotNumbers_data();
    void fieldTextsThatAreNotNumbers();
    void acceptedTextsReadAsBefore_data();
    void acceptedTextsReadAsBefore();
    void normFieldGreysWithTheResult();
    void enterInTheCheckCalculates();
    void longNumberShowsWholeInANarrowField();
    void sp61TakesATypedDiameterAndAsksRegime3ForItsNorm();

  private:
    std::unique_ptr<TForm1> form;
    QStringList boxes;

    void OpenRegime(int regime);
    void Press(Qt::Key key);
    // Opens the list of `field` with F4, types `keys` into it and presses Enter.
    void TypeIntoList(int field, const QString& keys);
    // The field's value as the list laid over it shows it, after a click on the field.
    QString ListShownOver(int field);
    void Calculate() { QTest::mouseClick(form->Button2, Qt::LeftButton); }
};

void PageValuesTest::initTestCase() {
    SetUpApplication(*qApp);
}

void PageValuesTest::init() {
    boxes.clear();
    form = std::make_unique<TForm1>();
    form->InformationHook = [this](const QString& text) { boxes << text; };
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->Timer1Timer();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void PageValuesTest::cleanup() {
    form.reset();
}

void PageValuesTest::OpenRegime(int regime) {
    QTest::mouseClick(form->findChild<TImage*>(QStringLiteral("Regim%1").arg(regime)), Qt::LeftButton);
}

void PageValuesTest::Press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, key);
}

void PageValuesTest::TypeIntoList(int field, const QString& keys) {
    form->FieldEdit(field)->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_F4);
    QTRY_VERIFY(form->DiaList->view()->isVisible());
    QTest::keyClicks(form->DiaList->view(), keys);
    QTest::keyClick(form->DiaList->view(), Qt::Key_Return);
    QTRY_VERIFY(!form->DiaList->view()->isVisible());
}

QString PageValuesTest::ListShownOver(int field) {
    QTest::mouseClick(form->FieldEdit(field), Qt::LeftButton);
    if (!form->DiaList->isVisible())
        return QStringLiteral("(no list)");
    return form->DiaList->currentIndex() >= 0 ? form->DiaList->currentText()
                                              : form->DiaList->placeholderText();
}

void PageValuesTest::diameterListFollowsTheField_data() {
    QTest::addColumn<int>("regime");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("path");
    for (const auto& [regime, field] : {std::pair{1, 3}, std::pair{2, 3}, std::pair{3, 3}, std::pair{5, 23}})
        for (const char* path : {"typed", "picked", "calculated", "from the schedule", "F4"})
            QTest::newRow(qPrintable(QStringLiteral("regime %1, %2").arg(regime).arg(QLatin1String(path))))
                << regime << field << QString::fromLatin1(path);
}

// After each way the field changes, the list laid over it, its F4 popup and the calculation all
// agree on one diameter: 114 mm.
void PageValuesTest::diameterListFollowsTheField() {
    QFETCH(int, regime);
    QFETCH(int, field);
    QFETCH(QString, path);
    OpenRegime(regime);
    TEdit* edit = form->FieldEdit(field);
    if (path == QLatin1String("typed")) {
        TypeIntoList(field, QStringLiteral("11"));
        QCOMPARE(edit->text(), QStringLiteral("114 (4')"));
    } else if (path == QLatin1String("picked")) {
        QTest::mouseClick(edit, Qt::LeftButton);
        const int index = form->DiaList->findText(QStringLiteral("114 (4')"));
        form->DiaList->setCurrentIndex(index);
        emit form->DiaList->activated(index);
    } else if (path == QLatin1String("calculated")) {
        TypeIntoList(field, QStringLiteral("11"));
        Calculate();
        if (regime == 1) // regime 1 writes its fields back, without the remark
            QCOMPARE(edit->text(), QStringLiteral("114"));
        // Back on the page after another regime's: the page shows the calculation's values again.
        OpenRegime(regime == 4 ? 1 : 4);
        OpenRegime(regime);
        QCOMPARE(edit->text(), QStringLiteral("114"));
    } else if (path == QLatin1String("from the schedule")) {
        CaseInput run = form->PageCase();
        for (auto& [number, text] : run.texts)
            if (number == field)
                text = "114";
        form->LoadRun(run);
        QCOMPARE(edit->text(), QStringLiteral("114"));
    } else { // F4 after the remark is gone from the field
        TypeIntoList(field, QStringLiteral("11"));
        Calculate();
        OpenRegime(regime == 4 ? 1 : 4);
        OpenRegime(regime);
        QCOMPARE(edit->text(), QStringLiteral("114"));
        edit->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_F4);
        QTRY_VERIFY(form->DiaList->view()->isVisible());
        QCOMPARE(form->DiaList->currentText(), QStringLiteral("114 (4')"));
        QCOMPARE(form->DiaList->view()->currentIndex().row(), form->DiaList->currentIndex());
        Press(Qt::Key_Return); // taken as it stands
        QTRY_VERIFY(!form->DiaList->view()->isVisible());
    }
    QCOMPARE(NumberPart(edit->text()), QStringLiteral("114"));
    QCOMPARE(NumberPart(ListShownOver(field)), QStringLiteral("114"));
    Calculate();
    QCOMPARE(State().CalcRecord[regime][field], 0.114);
    QCOMPARE(NumberPart(ListShownOver(field)), QStringLiteral("114"));
    QVERIFY(!form->ResultOutOfDate());
}

void PageValuesTest::fieldTextsThatAreNotNumbers_data() {
    QTest::addColumn<int>("regime");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("box");
    QTest::newRow("letter o for zero") << 1 << 1 << QStringLiteral("2o")
                                       << QStringLiteral("Поле «Температура воздуха (0С)»: «2o» — не число");
    QTest::newRow("empty") << 1 << 4 << QString()
                           << QStringLiteral("Поле «Температура теплоносителя (0С)»: «» — не число");
    QTest::newRow("unit typed") << 3 << 7 << QStringLiteral("45 C")
                                << QStringLiteral(
                                       "Поле «Заданная температура на поверхности (0С)»: «45 C» — не число");
    QTest::newRow("two commas") << 4 << 8 << QStringLiteral("4,5,5")
                                << QStringLiteral(
                                       "Поле «Толщина стенки трубопровода (мм)»: «4,5,5» — не число");
    QTest::newRow("blanks only") << 2 << 32 << QStringLiteral("  ")
                                 << QStringLiteral(
                                        "Поле «Относительная влажность воздуха (%)»: «  » — не число");
    QTest::newRow("remark of another diameter")
        << 1 << 3 << QStringLiteral("114 (1/4')")
        << QStringLiteral("Поле «Диаметр трубопровода (мм)»: «114 (1/4')» — не число");
    QTest::newRow("remark in a typed field")
        << 5 << 19 << QStringLiteral("2 (м)")
        << QStringLiteral("Поле «Глубина заложения канала (м)»: «2 (м)» — не число");
}

// Refused before the regime runs: the box names the field as the page does, the zero line shows, the
// field is framed and has the cursor; mending the text takes the frame away.
void PageValuesTest::fieldTextsThatAreNotNumbers() {
    QFETCH(int, regime);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, box);
    OpenRegime(regime);
    Calculate(); // a calculation whose result the refusal must not leave standing
    boxes.clear();
    const double before = State().CalcRecord[regime][field];
    TEdit* edit = form->FieldEdit(field);
    edit->setText(text);
    form->Button2->setFocus(Qt::TabFocusReason);
    Calculate();
    QCOMPARE(boxes, QStringList{box});
    QCOMPARE(form->Res_Pan->text(), ZeroLine);
    QCOMPARE(State().CalcRecord[regime][Thickness], 0.0);
    QCOMPARE(State().Refused[regime], 1);
    QCOMPARE(State().CalcRecord[regime][field], before); // nothing of the page was read
    QVERIFY(FieldIsMarkedRefused(edit));
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(!form->ResultOutOfDate());
    // Only the refused field is marked.
    for (int other = 1; other <= LastField; ++other) {
        if (other != field && form->FieldEdit(other) != nullptr) {
            QVERIFY(!FieldIsMarkedRefused(form->FieldEdit(other)));
        }
    }
    edit->setText(QString::fromUtf8(DefaultFieldText(field)));
    QVERIFY(!FieldIsMarkedRefused(edit));
    boxes.clear();
    Calculate(); // the regime itself runs now, whatever it answers
    QVERIFY2(!boxes.join(u'|').contains(QStringLiteral("не число")), qPrintable(boxes.join(u'|')));
    QVERIFY(!FieldIsMarkedRefused(edit));
}

void PageValuesTest::acceptedTextsReadAsBefore_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("blanks around") << 1 << QStringLiteral("  25 ") << 25.0;
    QTest::newRow("comma") << 1 << QStringLiteral("-5,5") << -5.5;
    QTest::newRow("point") << 1 << QStringLiteral("-5.5") << -5.5;
    QTest::newRow("sign") << 4 << QStringLiteral("+300") << 300.0;
    QTest::newRow("exponent") << 4 << QStringLiteral("3e2") << 300.0;
    QTest::newRow("comma at the end") << 1 << QStringLiteral("5,") << 5.0;
    QTest::newRow("picked with remark") << 3 << QStringLiteral("15 (1/4')") << 0.015;
    QTest::newRow("millimetres to metres") << 3 << QStringLiteral("57") << 0.057;
}

void PageValuesTest::acceptedTextsReadAsBefore() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(double, value);
    OpenRegime(1);
    form->FieldEdit(field)->setText(text);
    Calculate();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(u'|')));
    QCOMPARE(State().CalcRecord[1][field], value);
    QCOMPARE(State().Refused[1], 0);
}

void PageValuesTest::normFieldGreysWithTheResult() {
    OpenRegime(1);
    TEdit* norm = form->FieldEdit(NormHeatFlux);
    const QColor usual = norm->palette().color(QPalette::Text);
    Calculate();
    QCOMPARE(norm->palette().color(QPalette::Text), usual);
    QTest::keyClick(form->FieldEdit(AirTemp), Qt::Key_5);
    QVERIFY(form->ResultOutOfDate());
    QVERIFY(norm->palette().color(QPalette::Text) != usual);
    QCOMPARE(norm->palette().color(QPalette::Text),
             form->Cyl_Pan->Lines()->palette().color(QPalette::WindowText));
    Calculate();
    QCOMPARE(norm->palette().color(QPalette::Text), usual);
    QTest::mouseClick(form->TimeLab, Qt::LeftButton);
    QVERIFY(norm->palette().color(QPalette::Text) != usual);
}

// Enter in the check calculates the fields as they stand, then checks against that result.
void PageValuesTest::enterInTheCheckCalculates() {
    OpenRegime(1);
    Calculate();
    const QString first = form->Res_Pan->text();
    form->FieldEdit(CoolantTemp)->setText(QStringLiteral("150"));
    QTest::keyClick(form->FieldEdit(CoolantTemp), Qt::Key_End); // a key of the user's: the page greys
    QTest::keyClick(form->FieldEdit(CoolantTemp), Qt::Key_Backspace);
    QTest::keyClick(form->FieldEdit(CoolantTemp), Qt::Key_0);
    QVERIFY(form->ResultOutOfDate());
    TEdit* check = form->Cyl_Pan->CheckEdit();
    check->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(check, QStringLiteral("100"));
    Press(Qt::Key_Return);
    QVERIFY(!form->ResultOutOfDate());
    QCOMPARE(State().CalcRecord[1][CoolantTemp], 150.0);
    QVERIFY(form->Res_Pan->text() != first);
    QVERIFY(form->Cyl_Pan->Lines()->text().contains(QStringLiteral("Проверка 100")));
    QCOMPARE(QApplication::focusWidget(), check);
}

// «1e19» is written back in the exponent form; the field shows it whole, not «1,000».
void PageValuesTest::longNumberShowsWholeInANarrowField() {
    OpenRegime(1);
    TEdit* air = form->FieldEdit(AirTemp);
    air->setText(QStringLiteral("1e19"));
    Calculate();
    const QString shown = air->text();
    QVERIFY2(shown.contains(u'e'), qPrintable(shown));
    QVERIFY2(!air->TextOverflows(), qPrintable(shown));
    QCOMPARE(shown.size() <= 7, true);
}

// Under SP 61 the diameter is typed as well as picked (a heat network's 530 mm pipe); under SNiP it is
// picked only. Regime 3 under SP 61 asks for the hours and the supports its norm needs, and its line
// under the result says which requirement set the thickness.
void PageValuesTest::sp61TakesATypedDiameterAndAsksRegime3ForItsNorm() {
    OpenRegime(1);
    TEdit* diameter = form->FieldEdit(PipeDiameter);
    QVERIFY(diameter->isReadOnly());
    emit form->Norm_Controls->Toggle()->Click();
    QVERIFY(!diameter->isReadOnly());
    form->FieldEdit(AirTemp)->setText(QStringLiteral("-20"));
    form->FieldEdit(CoolantTemp)->setText(QStringLiteral("150"));
    QTest::mouseClick(diameter, Qt::LeftButton);
    QVERIFY(form->DiaList->isVisible());
    diameter->selectAll();
    QTest::keyClicks(diameter, QStringLiteral("530"));
    QVERIFY2(!form->DiaList->isVisible(), "the list gives way to the typing");
    QCOMPARE(diameter->text(), QStringLiteral("530"));
    Calculate();
    QCOMPARE(form->Res_Pan->text(), QStringLiteral("Толщина тепловой изоляции = 99,9 мм"));
    QVERIFY(boxes.isEmpty());
    emit form->Norm_Controls->Toggle()->Click();
    QVERIFY(diameter->isReadOnly());

    OpenRegime(3);
    QVERIFY(!form->TimePan->isVisible());
    QVERIFY(!form->findChild<TPanel*>(QStringLiteral("Supports_Pan"))->isVisible());
    emit form->Norm_Controls->Toggle()->Click();
    QVERIFY(form->TimePan->isVisible());
    QVERIFY(form->findChild<TPanel*>(QStringLiteral("Supports_Pan"))->isVisible());
    if (form->Stat_Lab->Tag == 1)
        form->Stat_LabClick();
    if (form->TimeLab->Tag == 0)
        form->TimeLabClick();
    QCOMPARE(State().LongService[3], 1);
    form->FieldEdit(AirTemp)->setText(QStringLiteral("20"));
    diameter->setText(QStringLiteral("219"));
    form->FieldEdit(CoolantTemp)->setText(QStringLiteral("250"));
    form->FieldEdit(SurfaceTemp)->setText(QStringLiteral("45"));
    Calculate();
    QCOMPARE(form->Res_Pan->text(), QStringLiteral("Толщина тепловой изоляции = 119,9 мм"));
    QCOMPARE(form->Norm_Controls->TakenLine()->text(),
             QStringLiteral("СП 61.13330.2012: определяет qн — 119,9 мм (по tп — 16,5 мм)"));
    form->TimeLabClick();
    QVERIFY(form->ResultOutOfDate());
    // Back to SNiP: the page of the Parts, without the hours.
    emit form->Norm_Controls->Toggle()->Click();
    QVERIFY(!form->TimePan->isVisible());
}

QTEST_MAIN(PageValuesTest)

#include "page_values_test.moc"
