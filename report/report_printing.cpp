#include "report_printing.h"

#include "Unit2.h"
#include "report_fill.h"
#include "report_sheets.h"
#include "report_title.h"
#include "trail_text.h"
#include "file_write.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

bool RunPlatformPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

ReportPrintDialog& CurrentPrintDialog() {
    static ReportPrintDialog dialog = RunPlatformPrintDialog;
    return dialog;
}

const QPageLayout& ReportPageLayout() {
    // The sheet itself is the drawing area: the elements carry their own distances from its edges.
    static const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(0.0, 0.0, 0.0, 0.0), QPageLayout::Millimeter);
    return layout;
}

// One copy of all pages from the automatic paper bin, A4 portrait, without duplex.
void ApplyReportSettings(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setCopyCount(1);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPaperSource(QPrinter::Auto);
    printer.setFullPage(true);
}

// What the user is told of a print that did not start, naming the file or printer the dialog chose.
// A machine without printers gives a PDF printer without a file, which cannot start either.
QString PrintFailureText(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return u"Отчет не напечатан: не удалось записать файл\n«%1»."_s.arg(printer.outputFileName());
    if (printer.printerName().isEmpty())
        return u"Отчет не напечатан: не удалось начать печать."_s;
    return u"Отчет не напечатан: не удалось начать печать на принтере\n«%1»."_s.arg(printer.printerName());
}

} // namespace

std::vector<ReportPage> FilledReportSheets(TForm2& form, CalcState& state, const ReportExtras& extras) {
    FillReport(form, state, extras);
    return ReportSheets(form.QuickRep1, CurrentTrailSections(state, extras.checkThicknessMm),
                        QString::fromStdString(extras.author));
}

ReportPrintDialog SetReportPrintDialog(ReportPrintDialog dialog) {
    ReportPrintDialog previous = CurrentPrintDialog();
    CurrentPrintDialog() = dialog ? std::move(dialog) : ReportPrintDialog(RunPlatformPrintDialog);
    return previous;
}

bool PrintReportSheets(QPrinter& printer, const std::vector<ReportPage>& sheets) {
    ApplyReportSettings(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const bool painted = PaintReportSheets(painter, printer, sheets);
    return painter.end() && painted;
}

QString PrintReport(QWidget* parent, TForm2& form, CalcState& state, const ReportExtras& extras) {
    // A title the page has no room for would push its content into the foot.
    if (const CaseProblem problem = TitleBlockProblem(TitleTextsOf(extras)); !problem.empty())
        return u"Отчет не напечатан: %1."_s.arg(QString::fromStdString(problem.russian));
    const std::vector<ReportPage> sheets = FilledReportSheets(form, state, extras);

    QPrinter printer(QPrinter::HighResolution);
    ApplyReportSettings(printer);
    if (!CurrentPrintDialog()(printer, parent))
        return {};

    QProgressDialog progress(u"Печать отчета..."_s, QString(), 0, 1, parent);
    progress.setWindowTitle(u"Печать"_s);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setValue(0);
    progress.show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Qt reports a printer that does not start only as a warning on the standard error, which no
    // user of the window sees.
    const bool printed = PrintReportSheets(printer, sheets);
    progress.setValue(1);
    return printed ? QString() : PrintFailureText(printer);
}

bool WriteReportPdf(const QString& path, TForm2& form, CalcState& state, QString* error,
                    const ReportExtras& extras) {
    const auto fail = [error](const QString& reason) {
        if (error != nullptr)
            *error = reason;
        return false;
    };
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return fail(u"the report needs a running Qt GUI application (QGuiApplication) to set its text"_s);

    if (const CaseProblem problem = TitleBlockProblem(TitleTextsOf(extras)); !problem.empty())
        return fail(QString::fromStdString(problem.english));
    const std::vector<ReportPage> sheets = FilledReportSheets(form, state, extras);
    // The pages are drawn in memory and the file written, whole or not at all, only once they all are.
    QByteArray pdf;
    bool painted = false;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(ReportPageLayout());
        writer.setResolution(1200);
        writer.setCreator(u"Кварсет"_s);
        writer.setTitle(u"Расчет тепловой изоляции"_s);
        QPainter painter;
        if (painter.begin(&writer)) {
            painted = PaintReportSheets(painter, writer, sheets);
            painted = painter.end() && painted;
        }
    }
    if (!painted)
        return fail(u"the PDF pages could not be drawn"_s);
    QString reason;
    if (!SaveFileAtomically(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                            nullptr, &reason, FileWrite::Devices::WriteInto))
        return fail(reason);
    return true;
}
