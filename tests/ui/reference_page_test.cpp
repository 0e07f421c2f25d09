// The reference pages as the window shows them: paragraphs flowed to the width of the page's box,
// tables and lists kept line by line.
#include "Unit1.h"
#include "application_setup.h"
#include "assets_info.h"
#include "reference_text.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

// Checks how the reference text is flowed, first on short strings and then in the real window. The
// data rows pair a text as a file holds it with the text expected from FlowParagraphs, and one
// test function compares them. The last test opens the pages by clicking their labels, one after
// another on the same form, and measures the laid-out lines against the width of the box and
// against the line count of the page's file.
class ReferencePageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void paragraphsAreJoinedAndTheRestKept_data();
    void paragraphsAreJoinedAndTheRestKept();
    void pagesFillTheWidthOfTheirBox();
};

void ReferencePageTest::initTestCase() {
    SetUpApplication(*qApp);
}

void ReferencePageTest::paragraphsAreJoinedAndTheRestKept_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* name, const char* text, const char* shown) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(shown);
    };
    // Five lines become two: the unindented lines run on after a space, while the indented «2.2.»
    // starts a paragraph of its own.
    row("indented paragraph", "    Цилиндры ставят\nплотно. Швы\nсмещают.\n    2.2. Дальше\nидет",
        "    Цилиндры ставят плотно. Швы смещают.\n    2.2. Дальше идет");
    row("blank line ends a paragraph", "    Один\nдва\n\nТри", "    Один два\n\nТри");
    row("dash items and their second lines",
        "Для изоляции:\n  — сетей надземной\n     и подземной;\n  — арматуры.\nДалее",
        "Для изоляции:\n  — сетей надземной и подземной;\n  — арматуры.\nДалее");
    row("an unindented line goes on only with a small letter",
        "Плотность: 100.\nСодержание: 3 %\nпо массе.\nВлажность: 1 %",
        "Плотность: 100.\nСодержание: 3 % по массе.\nВлажность: 1 %");
    row("heading lines in capitals stay apart",
        "1. РЕКОМЕНДАЦИИ\nЦИЛИНДРОВ\n\n3. Изоляция арматуры\nи фланцев.",
        "1. РЕКОМЕНДАЦИИ\nЦИЛИНДРОВ\n\n3. Изоляция арматуры и фланцев.");
    row("indented small letters are lines of a list",
        "Теплопроводность:\n    при 298 К — 0,034;\n    при 398 К — 0,047.\nСодержание",
        "Теплопроводность:\n    при 298 К — 0,034;\n    при 398 К — 0,047.\nСодержание");
    // The spaces that set the columns apart are kept, and «по строкам» stays on its own line
    // although it is unindented and begins with a small letter: after a table there is no open
    // paragraph for it to go on with.
    row("a table is kept row by row and ends the paragraph",
        "    Таблица\nниже:\n  Диаметр     Толщина\n  диаметр, мм\n      15    20    30\nпо строкам",
        "    Таблица ниже:\n  Диаметр     Толщина\n  диаметр, мм\n      15    20    30\nпо строкам");
    row("numbered items of a list", "Столбцы:\n  1 — нормы на открытом\n     воздухе;\n  2 — то же.",
        "Столбцы:\n  1 — нормы на открытом воздухе;\n  2 — то же.");
    // The hyphen at the line's end goes together with the break, but the dash inside the line is
    // kept.
    row("a word broken with a hyphen", "    С неметал-\nлическим слоем — и\nвсе",
        "    С неметаллическим слоем — и все");
    row("line ends of another system", "    Один\r\nдва\r\n", "    Один два\n");
}

void ReferencePageTest::paragraphsAreJoinedAndTheRestKept() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(FlowParagraphs(text), shown);
}

// A paragraph broken into lines narrower than the box leaves its right part empty: every line that
// wraps in the window takes most of the room there is, and the page shows fewer lines than its file.
void ReferencePageTest::pagesFillTheWidthOfTheirBox() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Timer1Timer();
    const std::pair<TLabel*, QPlainTextEdit*> pages[] = {
        {form.Label1, form.Memo1}, {form.Label2, form.Memo2}, {form.Label3, form.Memo3}};
    // Counts along with the array, so the labels and boxes there must stand in the order of the
    // page numbers that ReferenceTextPath takes.
    int page = 1;
    for (const auto& [item, memo] : pages) {
        QTest::mouseClick(item, Qt::LeftButton);
        QVERIFY(memo->isVisible());
        // The document margin lies on both sides of the text, so it is taken off twice to get the
        // width a line can fill.
        const double room = memo->viewport()->width() - 2 * memo->document()->documentMargin();
        int wrapped = 0;
        int shownLines = 0;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            QVERIFY(layout != nullptr);
            shownLines += layout->lineCount();
            // The last line of a block is left out, since a paragraph may end anywhere in the
            // width; a block of one line is not measured.
            for (int k = 0; k + 1 < layout->lineCount(); ++k) {
                ++wrapped;
                QVERIFY2(layout->lineAt(k).naturalTextWidth() > 0.8 * room,
                         qPrintable(memo->objectName() + QStringLiteral(": ") + block.text()));
            }
        }
        QFile file(ReferenceTextPath(page));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const qsizetype fileLines = file.readAll().count('\n');
        // With no wrapped line the width check above would have passed without measuring anything.
        QVERIFY2(wrapped > 0, qPrintable(memo->objectName()));
        QVERIFY2(shownLines < fileLines, qPrintable(memo->objectName()));
        ++page;
    }
}

QTEST_MAIN(ReferencePageTest)
#include "reference_page_test.moc"
