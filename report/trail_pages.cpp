#include "trail_pages.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The first page's elements a trail page repeats where they stand there: the logo, the maker's name,
// the program, the date and the regime name at the top; the rule, the maker's block and the program's
// version and norm at the foot.
const char* const HeadingElements[] = {"QRImage1", "QRLabel1",   "QRLabel2",
                                       "QRDate",   "QRSysData1", "QRRegName"};
const char* const FootElements[] = {"QRLabel19", "QRLabel15", "QRImage2", "QRLabel16",
                                    "QRLabel17", "QRLabel18", "QRProgram"};
// «Вид расчета.» in front of the regime name; the trail pages say «Ход расчета.» in its style.
const char* const HeadingStyle = "QRLabel3";

// Millimetres. The steps are set as the first page's rows: 10 pt Arial from the rows' left edge to the
// right edge of the name at the page's top right.
constexpr double TextSize = 10.0;
constexpr double TitleLeft = 25.4;
constexpr double StepLeft = 27.5;
constexpr double Right = 197.0;
constexpr double StepIndent = 5.0; // the lines under a step's numbered head
constexpr double Hang = 5.0;       // a wrapped line goes on this much further in
constexpr double LinePitch = 4.4;
constexpr double RowHeight = 4.5;
constexpr double StepGap = 1.6;
constexpr double SectionGap = 3.5; // above a section's title that does not open its page
constexpr double TitleGap = 1.0;   // between a section's title and its first step
constexpr double HeadingGap = 3.0; // between the heading and the first line
constexpr double FootGap = 2.5;    // between the last line and the rule

struct Row {
    QString text;
    double left = 0.0;
    bool bold = false;
};

// Lines that go onto one page together.
struct Block {
    QString name;
    std::vector<Row> rows;
    double Height() const {
        return rows.empty() ? 0.0 : static_cast<double>(rows.size() - 1) * LinePitch + RowHeight;
    }
};

ReportElement RowStyle(bool bold) {
    ReportElement element;
    element.pointSize = TextSize;
    element.bold = bold;
    element.autoSize = true;
    return element;
}

double WidthOf(const QString& text, bool bold) {
    return LayOutReportText(RowStyle(bold), text).extent.width();
}

// How many characters of `word` from its start fit in `room`: at least one, never half a character.
qsizetype FittingPrefix(const QString& word, bool bold, double room) {
    qsizetype fits = 1;
    while (fits < word.size()) {
        qsizetype next = fits + 1;
        if (next < word.size() && word[next].isLowSurrogate())
            ++next;
        if (WidthOf(word.left(next), bold) > room)
            break;
        fits = next;
    }
    if (fits < word.size() && word[fits].isLowSurrogate())
        ++fits;
    return fits;
}

// `text` broken at blanks into rows `firstRoom` wide and then `restRoom` wide; a word wider than a row
// on its own goes on where the row ends.
std::vector<QString> WrapAtWords(const QString& text, bool bold, double firstRoom, double restRoom) {
    std::vector<QString> rows;
    QString row;
    const auto room = [&] { return rows.empty() ? firstRoom : restRoom; };
    for (const QString& word : text.split(u' ')) {
        const QString joined = row.isEmpty() ? word : row + u' ' + word;
        if (WidthOf(joined, bold) <= room()) {
            row = joined;
            continue;
        }
        if (!row.isEmpty())
            rows.push_back(row);
        QString rest = word;
        while (WidthOf(rest, bold) > room()) {
            const qsizetype fits = FittingPrefix(rest, bold, room());
            rows.push_back(rest.left(fits));
            rest = rest.mid(fits);
        }
        row = rest;
    }
    rows.push_back(row);
    return rows;
}

// Adds `text` to `block` as rows from `left`, its continuation rows `hang` further in.
void AddWrapped(Block& block, const QString& text, double left, double hang, bool bold) {
    const std::vector<QString> pieces = WrapAtWords(text, bold, Right - left, Right - left - hang);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        block.rows.push_back({pieces[i], i == 0 ? left : left + hang, bold});
}

Block TitleBlock(const TrailSection& section, int number) {
    Block block{TrailSectionName(number), {}};
    AddWrapped(block, QString::fromStdString(section.title), TitleLeft, Hang, true);
    return block;
}

// The title again at the top of a page its steps go on to.
Block ContinuedTitleBlock(const TrailSection& section, int number) {
    Block block{TrailSectionName(number) + u" continued"_s, {}};
    AddWrapped(block, QString::fromStdString(section.title) + u" (продолжение)"_s, TitleLeft, Hang, true);
    return block;
}

// A step as TrailStepLines writes it: the numbered head, then the lines it indents.
Block StepBlock(const TrailStep& step, int section, int number) {
    Block block{TrailStepName(section, number), {}};
    const std::vector<std::string> lines = TrailStepLines(step, number);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QString line = QString::fromStdString(lines[i]);
        const bool indented = line.startsWith(u' ');
        line = line.trimmed();
        if (i == 0) {
            // The head's continuation stands under its words, clear of the step's number.
            const qsizetype dot = line.indexOf(u". "_s);
            const double hang = dot > 0 ? WidthOf(line.left(dot + 2), false) : Hang;
            AddWrapped(block, line, StepLeft, hang, false);
        } else {
            AddWrapped(block, line, indented ? StepLeft + StepIndent : StepLeft, Hang, false);
        }
    }
    return block;
}

double InkBottom(const ReportElement& element) {
    if (element.kind == ReportElementKind::Image)
        return element.box.bottom();
    return LayOutReportText(element, PrintedText(element, QDate::currentDate())).extent.bottom();
}

ReportPage EmptyPageLike(const ReportPage& first) {
    ReportPage page;
    page.paperSize = first.paperSize;
    page.margins = first.margins;
    return page;
}

// Puts blocks on pages one under the other, a new page when the next one does not fit.
class Pager {
  public:
    explicit Pager(const ReportPage& first) : first_(first) {
        // The body starts under the heading's last printed line: a regime name of one line leaves
        // no empty band under it.
        top_ = first.margins.top();
        for (const char* name : HeadingElements)
            if (const ReportElement* element = first.Find(QString::fromUtf8(name)))
                top_ = std::max(top_, InkBottom(*element) + HeadingGap);
        bottom_ = first.paperSize.height() - first.margins.bottom();
        for (const char* name : FootElements)
            if (const ReportElement* element = first.Find(QString::fromUtf8(name)))
                bottom_ = std::min(bottom_, element->box.top() - FootGap);
    }

    std::vector<ReportPage> TakePages() { return std::move(pages_); }

    bool Fits(double height) const { return !pages_.empty() && y_ + height <= bottom_ + 1e-9; }
    bool AtTop() const { return !pages_.empty() && y_ <= top_; }

    void NewPage() {
        pages_.push_back(EmptyPageLike(first_));
        ReportPage& page = pages_.back();
        for (const char* name : HeadingElements)
            Copy(page, name);
        if (const ReportElement* style = first_.Find(QString::fromUtf8(HeadingStyle))) {
            ReportElement heading = *style;
            heading.name = TrailHeadingName;
            heading.caption = u"Ход расчета."_s;
            page.Add(std::move(heading));
        }
        for (const char* name : FootElements)
            Copy(page, name);
        y_ = top_;
    }

    // Puts `block` `gap` below what stands above it; the gap is dropped at the top of a page. A block
    // taller than a whole page goes on row by row over as many pages as it needs.
    void Put(const Block& block, double gap) {
        if (pages_.empty())
            NewPage();
        if (!AtTop())
            y_ += gap;
        for (const Row& row : block.rows) {
            if (y_ + RowHeight > bottom_ + 1e-9 && !AtTop())
                NewPage();
            ReportElement element = RowStyle(row.bold);
            element.name = block.name;
            element.caption = row.text;
            element.box = QRectF(row.left, y_, Right - row.left, RowHeight);
            pages_.back().Add(std::move(element));
            y_ += LinePitch;
        }
        y_ += RowHeight - LinePitch;
    }

  private:
    void Copy(ReportPage& page, const char* name) const {
        if (const ReportElement* element = first_.Find(QString::fromUtf8(name)))
            page.Add(*element);
    }

    const ReportPage& first_;
    std::vector<ReportPage> pages_;
    double top_ = 0.0;
    double bottom_ = 0.0;
    double y_ = 0.0;
};

} // namespace

QString TrailSectionName(int section) {
    return u"TrailSection %1"_s.arg(section);
}

QString TrailStepName(int section, int step) {
    return u"TrailStep %1.%2"_s.arg(section).arg(step);
}

std::vector<ReportPage> TrailPages(const ReportPage& first, const std::vector<TrailSection>& sections) {
    Pager pager(first);
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const int section = static_cast<int>(s) + 1;
        const Block title = TitleBlock(sections[s], section);
        std::vector<Block> steps;
        for (std::size_t k = 0; k < sections[s].steps.size(); ++k)
            steps.push_back(StepBlock(sections[s].steps[k], section, static_cast<int>(k) + 1));

        // The title goes to the next page unless its first step fits under it here.
        const double withFirst = title.Height() + (steps.empty() ? 0.0 : TitleGap + steps.front().Height());
        if (!pager.AtTop() && !pager.Fits(SectionGap + withFirst))
            pager.NewPage();
        pager.Put(title, SectionGap);
        for (std::size_t k = 0; k < steps.size(); ++k) {
            // The first step stays under its title; only one taller than a page is parted.
            if (k > 0 && !pager.AtTop() && !pager.Fits(StepGap + steps[k].Height())) {
                pager.NewPage();
                pager.Put(ContinuedTitleBlock(sections[s], section), 0.0);
                pager.Put(steps[k], TitleGap);
                continue;
            }
            pager.Put(steps[k], k == 0 ? TitleGap : StepGap);
        }
    }
    return pager.TakePages();
}
