// Takes pictures of the main window as a user goes through it: the splash, the menu with a raised
// item, each regime's page after a calculation, a reference page, the help window, a long result
// line, a filled field, an out-of-date result line, the print dialog and the calculation trail. Run by CTest
// as a smoke check (every picture must be drawn); the pictures are there to be looked at.
//   window_screenshots <folder>
#include "Unit1.h"
#include "application_setup.h"
#include "calc_record.h"
#include "report_printing.h"
#include "report_title_dialog.h"
#include "run_dialog.h"
#include "schedule_window.h"
#include "trail_window.h"
#include "window_place.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace {

bool Save(QWidget* widget, const QDir& folder, const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    const QImage picture = widget->grab().toImage();
    const bool saved = !picture.isNull() && picture.save(path, "PNG");
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

void Type(TForm1& form, int field, const char* text) {
    form.FieldEdit(field)->setText(QString::fromUtf8(text));
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KvarsetApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(
        true); // the report's remembered title stays out of the user's settings
    SetUpApplication(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path()))
        return 1;

    TForm1 form;
    QStringList messages;
    form.InformationHook = [&messages](const QString& text) { messages << text; };
    form.show();
    form.FormActivate();
    bool ok = Save(&form, folder, "01_splash.png");

    form.Timer1Timer();
    form.Label3MouseMove();
    ok = Save(&form, folder, "02_menu_hover.png") && ok;
    form.Fon_ImageMouseMove();

    // Regime 3 from the page's defaults with a surface temperature of 45.
    form.Regim3Click();
    Type(form, 7, "45");
    form.Button2Click();
    ok = Save(&form, folder, "03_regime3.png") && ok;
    // A thickness of the engineer's own, checked under the same regime.
    form.Cyl_Pan->CheckEdit()->setText(QStringLiteral("100"));
    ok = Save(&form, folder, "03_regime3_check.png") && ok;
    // Its trail: the calculation, the cylinder and the checked thickness.
    form.TrailButtonClick();
    ok = form.Trail_Window() != nullptr && Save(form.Trail_Window(), folder, "20_trail.png") && ok;
    if (form.Trail_Window() != nullptr)
        form.Trail_Window()->close();

    form.Regim1Click();
    form.Button2Click();
    ok = Save(&form, folder, "04_regime1.png") && ok;

    form.Regim2Click();
    Type(form, 4, "5");
    Type(form, 32, "60");
    form.Button2Click();
    ok = Save(&form, folder, "05_regime2.png") && ok;

    form.Regim4Click();
    Type(form, 1, "-20");
    form.Button2Click();
    ok = Save(&form, folder, "06_regime4.png") && ok;

    form.Regim5Click();
    form.Edit23Click();
    ok = Save(&form, folder, "07_regime5_list.png") && ok;
    form.DiaList->setCurrentIndex(8);
    form.DiaListClick();
    form.Button2Click();
    ok = Save(&form, folder, "08_regime5.png") && ok;
    form.Cyl_Pan->CheckEdit()->setText(QStringLiteral("40"));
    ok = Save(&form, folder, "08_regime5_check.png") && ok;
    form.Cyl_Pan->CheckEdit()->clear();

    form.Label2Click();
    ok = Save(&form, folder, "09_reference2.png") && ok;
    // The temperature table further down the recommendations.
    if (QTextBlock table = form.Memo2->document()->find(QStringLiteral("в таблице. В ней d")).block();
        table.isValid())
        form.Memo2->verticalScrollBar()->setValue(table.blockNumber());
    ok = Save(&form, folder, "09_reference2_table.png") && ok;
    form.Memo2->verticalScrollBar()->setValue(0);
    form.Label3Click();
    ok = Save(&form, folder, "10_reference3.png") && ok;
    form.Label1Click();
    ok = Save(&form, folder, "11_reference1.png") && ok;

    form.Label5Click();
    if (form.Help_Window() != nullptr) {
        ok = Save(form.Help_Window(), folder, "12_help.png") && ok;
        form.Help_Window()->Browser()->scrollToAnchor(QStringLiteral("sp61"));
        ok = Save(form.Help_Window(), folder, "12_help_sp61.png") && ok;
        form.Help_Window()->Browser()->scrollToAnchor(QStringLiteral("sp61-examples"));
        ok = Save(form.Help_Window(), folder, "12_help_sp61_examples.png") && ok;
        form.Help_Window()->Browser()->scrollToAnchor(QStringLiteral("sp61-trail"));
        ok = Save(form.Help_Window(), folder, "12_help_sp61_trail.png") && ok;
        // The table of keys at the end of the section on the keyboard.
        form.Help_Window()->Browser()->scrollToAnchor(QStringLiteral("keyboard"));
        form.Help_Window()->Browser()->verticalScrollBar()->setValue(
            form.Help_Window()->Browser()->verticalScrollBar()->value() + 420);
        ok = Save(form.Help_Window(), folder, "12_help_keys.png") && ok;
        form.Help_Window()->Browser()->scrollToAnchor(QStringLiteral("contents"));
    } else
        ok = false;

    // A thickness too long for the designed face of the result line.
    form.Regim3Click();
    Type(form, 3, "273");
    Type(form, 4, "500");
    Type(form, 7, "20.0000001");
    form.Button2Click();
    ok = Save(&form, folder, "13_long_result.png") && ok;

    // A field that is not a number: the calculation stops, the field is framed and has the cursor.
    form.Regim1Click();
    form.activateWindow();
    Type(form, 1, "2o");
    form.Button2Click();
    QApplication::processEvents();
    ok = Save(&form, folder, "14_refused_field.png") && ok;
    // A field the calculation filled: regime 1 reads «12.5000» and writes back «12,5000»; a number too
    // long for a narrow field is written in a form the field shows whole.
    Type(form, 1, "12.5000");
    Type(form, 4, "1e19");
    form.Button2Click();
    ok = Save(&form, folder, "14_filled_field.png") && ok;
    Type(form, 4, "350");

    // Changed after the calculation: the result line is out of date until the next one.
    form.Stat_LabClick();
    ok = Save(&form, folder, "15_out_of_date.png") && ok;

    // Tab reaches the toggles after the fields; the focused one shows it.
    form.activateWindow();
    QApplication::processEvents();
    form.FieldEdit(6)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    form.Stat_Lab->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ok = Save(&form, folder, "17_toggle_focus.png") && form.Stat_Lab->hasFocus() && ok;

    // The menu from the keyboard: a focused item and a focused tile show it.
    form.Label1Click();
    form.Label2->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ok = Save(&form, folder, "18_menu_item_focus.png") && form.Label2->hasFocus() && ok;
    form.Regim5->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ok = Save(&form, folder, "18_menu_tile_focus.png") && form.Regim5->hasFocus() && ok;

    // The platform's print dialog, in Russian.
    const ReportPrintDialog platformDialog = SetReportPrintDialog([&](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        dialog.show();
        ok = Save(&dialog, folder, "16_print_dialog.png") && ok;
        return false;
    });
    // The title block asked before printing.
    form.ReportTitleHook = [&](ReportTitleDialog& dialog) {
        dialog.ObjectEdit()->setText(QStringLiteral("Котельная № 2, теплотрасса Т1"));
        dialog.show();
        ok = Save(&dialog, folder, "16_report_title.png") && ok;
        // A title its block has no room for: the reason under the lines, «Печать» off.
        const QString object = dialog.ObjectEdit()->text();
        dialog.ObjectEdit()->setText(object.repeated(11));
        ok = Save(&dialog, folder, "16_report_title_refused.png") && ok;
        dialog.ObjectEdit()->setText(object);
        return true;
    };
    form.RepButtonClick();
    SetReportPrintDialog(platformDialog);
    // The schedule window with a run of regimes 3, 1 and 5 put in from their pages.
    int run = 0;
    form.RunDialogHook = [&run](RunDialog& dialog) {
        dialog.NameEdit()->setText(QStringLiteral("Т1, участок %1").arg(++run));
        dialog.LengthEdit()->setText(QStringLiteral("12,5"));
        return true;
    };
    for (auto regime : {&TForm1::Regim3Click, &TForm1::Regim1Click, &TForm1::Regim5Click}) {
        (form.*regime)();
        form.SchedButtonClick();
    }
    if (ScheduleWindow* schedule = form.Schedule_Window()) {
        QCoreApplication::processEvents(); // the window laid out as the user first sees it
        ok = Save(schedule, folder, "17_schedule.png") && ok;
        schedule->UnsavedHook = [](const QString&) { return QMessageBox::Discard; };
        // A schedule file with a long name, a refused run and two lines that cannot be read.
        const QString path = folder.filePath(QStringLiteral("19_schedule.jsonl"));
        QFile file(path);
        ok = file.open(QIODevice::WriteOnly) && ok;
        file.write(
            R"({"name":"Т1, участок 3 от тепловой камеры ТК-12 до ввода в здание котельной","length_m":1777.25,"regime":3,"fields":{"SurfaceTemp":"45"}})"
            "\n{oops\n"
            R"({"name":"Поверхность как воздух","length_m":12,"regime":3,"fields":{"SurfaceTemp":"20"}})"
            "\n"
            R"({"name":"без длины","regime":3})"
            "\n");
        file.close();
        schedule->MessageHook = [&messages](const QString& text) { messages << text; };
        ok = schedule->OpenFile(path) && Save(schedule, folder, "19_schedule_file.png") && ok;
        // At 1024 × 768: a cylinder not enough (the largest made for 108 mm is 80 mm) and a channel too
        // small for its pipes, in the rows and in the totals.
        const QString warned = folder.filePath(QStringLiteral("21_schedule_warnings.jsonl"));
        QFile warnedFile(warned);
        ok = warnedFile.open(QIODevice::WriteOnly) && ok;
        warnedFile.write(
            R"({"name":"Т1, участок 1","length_m":40,"regime":1,"fields":{"CoolantTemp":"350"}})"
            "\n"
            R"({"name":"Т2, канал","length_m":120,"regime":5,"fields":{"ChannelWidth":"0,3","ChannelHeight":"0,3"}})"
            "\n"
            R"({"name":"Т3","length_m":12,"regime":3,"fields":{"SurfaceTemp":"45"}})"
            "\n");
        warnedFile.close();
        // The window's first size on a screen of 1024 × 768.
        schedule->resize(FirstPlace(QSize(1180, 700), QRect(0, 0, 1024, 768), QRect()).size());
        ok = schedule->OpenFile(warned) && ok;
        QCoreApplication::processEvents();
        ok = Save(schedule, folder, "21_schedule_warnings_1024x768.png") && ok;
    } else {
        ok = false;
    }

    // The norm set of regimes 1 and 3: SP 61 with its region, supports and wind, and what it gave.
    form.Regim1Click();
    if (form.Stat_Lab->Tag == 1)
        form.Stat_LabClick();
    Type(form, 1, "5");
    Type(form, 3, "108");
    Type(form, 4, "350");
    ok = Save(&form, folder, "19_regime1_snip.png") && ok;
    emit form.Norm_Controls->Toggle()->Click();
    form.Button2Click();
    ok = Save(&form, folder, "19_regime1_sp61.png") && ok;
    // SP 61's trail: the table's cells, the factors and the mean temperature's iteration.
    form.TrailButtonClick();
    ok = form.Trail_Window() != nullptr && Save(form.Trail_Window(), folder, "20_trail_sp61.png") && ok;
    if (form.Trail_Window() != nullptr)
        form.Trail_Window()->close();
    emit form.Norm_Controls->RegionEdit()->Click();
    ok = Save(&form, folder, "19_regime1_sp61_region_list.png") && ok;
    form.findChild<QComboBox*>(QStringLiteral("NormList"))->hidePopup();
    form.Stat_LabClick();
    ok = Save(&form, folder, "19_regime1_sp61_indoors.png") && ok;
    form.Regim3Click();
    Type(form, 3, "57");
    Type(form, 4, "150");
    Type(form, 7, "40");
    ok = Save(&form, folder, "19_regime3_snip.png") && ok;
    emit form.Norm_Controls->Toggle()->Click();
    form.Button2Click();
    ok = Save(&form, folder, "19_regime3_sp61.png") && ok;
    form.Stat_LabClick();
    form.Button2Click();
    ok = Save(&form, folder, "19_regime3_sp61_indoors.png") && ok;
    // Under SP 61 any pipe up to 1420 mm: a heat network's 530 mm pipe outdoors, typed into the field.
    form.Regim1Click();
    if (form.Stat_Lab->Tag == 1)
        form.Stat_LabClick();
    Type(form, 1, "-20");
    Type(form, 3, "530");
    Type(form, 4, "150");
    form.Button2Click();
    ok = Save(&form, folder, "21_regime1_sp61_530.png") && ok;
    // Regime 3 under SP 61 where the norm governs: the hours toggle and the supports, and the line
    // under the result naming both thicknesses.
    form.Regim3Click();
    if (form.Stat_Lab->Tag == 1)
        form.Stat_LabClick();
    if (form.TimeLab->Tag == 0)
        form.TimeLabClick();
    Type(form, 1, "20");
    Type(form, 3, "219");
    Type(form, 4, "250");
    Type(form, 7, "45");
    form.Button2Click();
    ok = Save(&form, folder, "21_regime3_sp61_norm_governs.png") && ok;

    for (const QString& message : messages)
        std::printf("information box: %s\n", qPrintable(message));
    return ok ? 0 : 1;
}
