// The pages «Ход расчета»: every step whole on one page, in order, each once; a section's title with
// its first step; every line inside the body between the heading and the maker's block and inside the
// right edge, with no word lost to the wrapping; the heading and the foot as on the first page.
#include "report_test_support.h"
#include "trail_pages.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

QString WithoutBlanks(QString text) {
    text.remove(QRegularExpression(u"\\s"_s));
    return text;
}

TrailStep Step(std::string what, std::string formula, std::string substituted, std::string source = {}) {
    TrailStep step;
    step.what = std::move(what);
    step.formula = std::move(formula);
    step.substituted = std::move(substituted);
    step.value = 12.5;
    step.unit = "мм";
    step.source = std::move(source);
    return step;
}

TrailStep ShortStep(int n) {
    return Step("Средняя температура слоя " + std::to_string(n), "tm = (tт + 40)/2", "(150 + 40)/2");
}

// Five lines and more: a head that wraps and a source of two lines.
TrailStep TallStep() {
    return Step("Наружный диаметр изоляции — корень уравнения теплового баланса ln D = a − b/D при "
                "заданной температуре поверхности изоляции и коэффициенте теплоотдачи",
                "D = exp(a − b/D)", "exp((−2,864704011) − (−0,0468)/0,09385403947)",
                "последовательные приближения с осреднением от D₀: 8 шагов; невязка |D − exp(a − b/D)| = "
                "4,027317755·10^(−6) м, что меньше точности решения 0,00001 м");
}

// A formula of many terms, wider than three lines, and a number with no blank to break it at.
TrailStep WideStep() {
    std::string terms;
    for (int k = 0; k < 40; ++k)
        terms += (k == 0 ? "" : " + ") + std::to_string(k) + "·λ" + std::to_string(k);
    return Step("Сумма слагаемых", "S = " + terms, terms + " + " + std::string(300, '7'));
}

// A refusal whose message alone is longer than a page.
TrailStep EndlessRefusal() {
    TrailStep step;
    step.kind = TrailKind::Refusal;
    for (int k = 0; k < 70; ++k)
        step.what += "Строка сообщения " + std::to_string(k) + "\n";
    step.what += "Конец сообщения";
    return step;
}

std::vector<TrailSection> Sections(std::initializer_list<std::pair<std::string, CalcTrail>> sections) {
    std::vector<TrailSection> result;
    for (const auto& [title, steps] : sections)
        result.push_back({title, steps});
    return result;
}

CalcTrail ShortSteps(int count) {
    CalcTrail steps;
    for (int n = 1; n <= count; ++n)
        steps.push_back(ShortStep(n));
    return steps;
}

struct Placed {
    std::size_t page;
    const ReportElement* element;
};

// The name's section and step: {s, 0} for a title, {s, k} for step k.
std::optional<std::pair<int, int>> TrailKey(const QString& name) {
    const QRegularExpressionMatch title = QRegularExpression(u"^TrailSection (\\d+)$"_s).match(name);
    if (title.hasMatch())
        return std::pair{title.captured(1).toInt(), 0};
    const QRegularExpressionMatch step = QRegularExpression(u"^TrailStep (\\d+)\\.(\\d+)$"_s).match(name);
    if (step.hasMatch())
        return std::pair{step.captured(1).toInt(), step.captured(2).toInt()};
    return std::nullopt;
}

const QStringList FrameElements = {u"QRImage1"_s,   u"QRLabel1"_s,  u"QRLabel2"_s,  u"QRDate"_s,
                                   u"QRSysData1"_s, u"QRRegName"_s, u"QRLabel19"_s, u"QRLabel15"_s,
                                   u"QRImage2"_s,   u"QRLabel16"_s, u"QRLabel17"_s, u"QRLabel18"_s};

// Checks everything the pages promise; `partedStep` is a step allowed to go on over pages because it
// is longer than one.
void ExpectLaidOutWhole(const ReportPage& first, const std::vector<ReportPage>& pages,
                        const std::vector<TrailSection>& sections,
                        std::optional<std::pair<int, int>> partedStep = std::nullopt) {
    // The body lies under the regime name's lines and above the rule over the maker's block; its first
    // line starts within a row's height of the name's last line, not under the name's taller box.
    const ReportElement& regime = *first.Find(u"QRRegName"_s);
    const double bodyTop = LayOutReportText(regime, regime.caption).extent.bottom();
    const double firstLineAtMost = bodyTop + 4.5;
    const double bodyBottom = first.Find(u"QRLabel19"_s)->box.top();
    const double right = first.Find(u"QRLabel1"_s)->box.right();

    std::map<std::pair<int, int>, std::vector<Placed>> rows;
    std::pair<int, int> last{1, 0};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        for (const QString& name : FrameElements) {
            const ReportElement* mine = pages[p].Find(name);
            const ReportElement* theirs = first.Find(name);
            ASSERT_NE(mine, nullptr) << name.toStdString();
            EXPECT_EQ(mine->box, theirs->box) << name.toStdString();
            EXPECT_EQ(mine->caption, theirs->caption) << name.toStdString();
            EXPECT_EQ(mine->kind, theirs->kind) << name.toStdString();
        }
        ASSERT_NE(pages[p].Find(TrailHeadingName), nullptr);
        EXPECT_EQ(pages[p].Find(TrailHeadingName)->caption, u"Ход расчета."_s);
        // The body's first line, a step's or a title's (a title repeated on the page included).
        double bodyStart = bodyBottom;
        for (const auto& element : pages[p].Elements())
            if (element->name.startsWith(u"TrailStep"_s) || element->name.startsWith(u"TrailSection"_s))
                bodyStart = std::min(bodyStart, element->box.top());
        EXPECT_LE(bodyStart, firstLineAtMost) << "a band under the heading";
        double previousTop = 0.0;
        int onPage = 0;
        for (const auto& element : pages[p].Elements()) {
            const std::optional<std::pair<int, int>> key = TrailKey(element->name);
            if (!key)
                continue;
            ++onPage;
            EXPECT_GE(*key, last) << element->name.toStdString() << " comes after its successors";
            last = *key;
            rows[*key].push_back({p, element.get()});
            const QRectF ink = LayOutReportText(*element, element->caption).extent;
            EXPECT_GT(element->box.top(), previousTop) << element->name.toStdString();
            previousTop = element->box.top();
            EXPECT_GE(ink.top(), bodyTop) << element->name.toStdString();
            EXPECT_LE(ink.bottom(), bodyBottom) << element->name.toStdString();
            EXPECT_LE(ink.right(), right) << element->name.toStdString() << " \""
                                          << element->caption.toStdString() << "\" leaves the page";
            EXPECT_GE(ink.left(), 25.0) << element->name.toStdString();
        }
        EXPECT_GT(onPage, 0) << "a page without steps";
    }

    std::size_t expectedKeys = 0;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const int section = static_cast<int>(s) + 1;
        SCOPED_TRACE("section " + std::to_string(section));
        ++expectedKeys;
        const auto title = rows.find({section, 0});
        ASSERT_NE(title, rows.end());
        QString titleText;
        for (const Placed& row : title->second)
            titleText += row.element->caption;
        EXPECT_EQ(WithoutBlanks(titleText), WithoutBlanks(QString::fromStdString(sections[s].title)));
        for (std::size_t k = 0; k < sections[s].steps.size(); ++k) {
            const int number = static_cast<int>(k) + 1;
            SCOPED_TRACE("step " + std::to_string(number));
            ++expectedKeys;
            const auto step = rows.find({section, number});
            ASSERT_NE(step, rows.end()) << "the step is missing";
            QString printed;
            for (const Placed& row : step->second)
                printed += row.element->caption;
            // The lines under the numbered head stand further in than the head.
            const double headLeft = step->second.front().element->box.left();
            for (std::size_t r = 1; r < step->second.size(); ++r)
                EXPECT_GT(step->second[r].element->box.left(), headLeft)
                    << "\"" << step->second[r].element->caption.toStdString() << "\" is not indented";
            QString written;
            for (const std::string& line : TrailStepLines(sections[s].steps[k], number))
                written += QString::fromStdString(line);
            EXPECT_EQ(WithoutBlanks(printed), WithoutBlanks(written)) << "the wrapping lost or doubled text";
            if (partedStep != std::pair{section, number}) {
                EXPECT_EQ(step->second.front().page, step->second.back().page) << "the step is parted";
            }
            if (number == 1) {
                EXPECT_EQ(title->second.back().page, step->second.front().page)
                    << "the title is parted from its first step";
            }
        }
    }
    EXPECT_EQ(rows.size(), expectedKeys) << "rows of steps that are not in the trail";
}

class TrailPagesTest : public ReportTest {};

TEST_F(TrailPagesTest, StepsStayWholeInOrderInsideTheBody) {
    FillReport(*form, State());
    const ReportPage& first = form->QuickRep1;
    const struct {
        const char* name;
        std::vector<TrailSection> sections;
        std::optional<std::pair<int, int>> parted;
    } cases[] = {
        {"one short step", Sections({{"Расчет толщины тепловой изоляции", ShortSteps(1)}}), std::nullopt},
        {"pages of short steps", Sections({{"Расчет", ShortSteps(130)}, {"Подбор цилиндра", ShortSteps(4)}}),
         std::nullopt},
        {"wide formulas and a number wider than the page",
         Sections({{"Расчет", {WideStep(), ShortStep(2), WideStep(), TallStep(), WideStep()}}}),
         std::nullopt},
        {"a message longer than a page",
         Sections({{"Расчет", {ShortStep(1), EndlessRefusal(), ShortStep(3)}}}), std::pair{1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ReportPage> pages = TrailPages(first, c.sections);
        ExpectLaidOutWhole(first, pages, c.sections, c.parted);
    }
    EXPECT_TRUE(TrailPages(first, {}).empty()) << "no trail, no pages";
}

// A section that opens near the foot of a page: wherever the page break falls, the title goes with the
// first step and no step is parted.
TEST_F(TrailPagesTest, ATitleNeverStaysAloneAtTheFootOfAPage) {
    FillReport(*form, State());
    const ReportPage& first = form->QuickRep1;
    const double ruleTop = first.Find(u"QRLabel19"_s)->box.top();
    bool titleMoved = false;
    for (int before = 1; before <= 30; ++before) {
        SCOPED_TRACE(std::to_string(before) + " steps before the second section");
        const std::vector<TrailSection> sections =
            Sections({{"Расчет толщины тепловой изоляции", ShortSteps(before)},
                      {"Проверка толщины 40 мм", {TallStep(), ShortStep(2)}}});
        const std::vector<ReportPage> pages = TrailPages(first, sections);
        ExpectLaidOutWhole(first, pages, sections);
        // A break that left room for the title alone (a gap and a line, under 9 mm) but not for the
        // title with its first step: the title has gone over to the next page.
        for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
            const ReportElement* lastStep = nullptr;
            for (const auto& element : pages[p].Elements())
                if (element->name == TrailStepName(1, before))
                    lastStep = element.get();
            if (lastStep != nullptr && pages[p + 1].Find(TrailSectionName(2)) != nullptr &&
                ruleTop - LayOutReportText(*lastStep, lastStep->caption).extent.bottom() > 9.0)
                titleMoved = true;
        }
    }
    EXPECT_TRUE(titleMoved) << "no case put the second title at a page break";
}

// A page that a section's steps go on to opens with the section's title, marked as continued; a page
// that a section opens on has its title alone.
TEST_F(TrailPagesTest, ASectionGoingOnToTheNextPageRepeatsItsTitle) {
    FillReport(*form, State());
    const ReportPage& first = form->QuickRep1;
    const std::vector<TrailSection> sections =
        Sections({{"Расчет толщины тепловой изоляции", ShortSteps(80)}, {"Подбор цилиндра", ShortSteps(2)}});
    const std::vector<ReportPage> pages = TrailPages(first, sections);
    ASSERT_GE(pages.size(), 2u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        bool carriesSection1 = false;
        for (const auto& element : pages[p].Elements())
            carriesSection1 = carriesSection1 || element->name.startsWith(u"TrailStep 1."_s);
        const ReportElement* continued = pages[p].Find(TrailSectionName(1) + u" continued"_s);
        const bool opensSection1 = pages[p].Find(TrailSectionName(1)) != nullptr;
        EXPECT_EQ(continued != nullptr, carriesSection1 && !opensSection1);
        if (continued != nullptr) {
            EXPECT_EQ(continued->caption, u"Расчет толщины тепловой изоляции (продолжение)"_s);
        }
    }
    EXPECT_EQ(pages.back().Find(TrailSectionName(2) + u" continued"_s), nullptr);
}

// The trail of a real calculation with its cylinder and a checked thickness.
TEST_F(TrailPagesTest, ARealTrailWithItsCheck) {
    for (const LongTrailCase& c : LongTrailCases) {
        SCOPED_TRACE("regime " + std::to_string(c.regime));
        CalculateLongTrail(c);
        ReportExtras extras;
        extras.checkThicknessMm = c.checkMm;
        FillReport(*form, State(), extras);
        const std::vector<TrailSection> sections = CurrentTrailSections(State(), extras.checkThicknessMm);
        ASSERT_EQ(sections.size(), 3u);
        const std::vector<ReportPage> pages = TrailPages(form->QuickRep1, sections);
        EXPECT_GE(pages.size(), 2u);
        ExpectLaidOutWhole(form->QuickRep1, pages, sections);
        EXPECT_EQ(pages.front().Find(u"QRRegName"_s)->caption, form->QRRegName->caption);
    }
}

} // namespace
