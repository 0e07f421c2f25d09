#include "calc_page.h"
#include "case_json.h"
#include "case_norm.h"
#include "case_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A refused text is a non-fatal failure naming the field, so the input still comes back and the
// calling test goes on.
CaseInput Case(int regime, std::initializer_list<std::pair<const char*, const char*>> texts = {}) {
    CaseInput input;
    input.regime = regime;
    for (const auto& [name, text] : texts) {
        const std::string problem = SetCaseField(input, name, text).english;
        EXPECT_EQ(problem, "") << name;
    }
    return input;
}

TEST(CaseRunner, RefusesWhatTheRegimesPageDoesNotOffer) {
    struct Refusal {
        int regime;
        const char* name;
        int value; // -1: a field, else a flag value
        const char* problem;
    };
    const Refusal refusals[] = {
        {3, "Foo", -1, "unknown field \"Foo\""},
        {3, "airtemp", -1, "unknown field \"airtemp\""},
        {3, "GroundTemp", -1, "field \"GroundTemp\" is not shown by regime 3"},
        {5, "AirTemp", -1, "field \"AirTemp\" is not shown by regime 5"},
        {1, "Thickness", -1, "field \"Thickness\" is not shown by regime 1"},
        {4, "Indoor", 1, "regime 4 has no location toggle (flag \"Indoor\")"},
        {5, "MetalCover", 0, "regime 5 has no cover toggle (flag \"MetalCover\")"},
        {2, "LongService", 0, "regime 2 has no hours-of-service toggle (flag \"LongService\")"},
        {2, "Indoor", 0, "regime 2 always works indoors; its location cannot be set to outdoors"},
        {1, "Outdoor", 1, "unknown flag \"Outdoor\" (flags are Indoor, MetalCover, LongService)"},
        {1, "LongService", 2, "flag \"LongService\" must be 0 or 1"},
    };
    for (const auto& r : refusals) {
        CaseInput input;
        input.regime = r.regime;
        const std::string problem =
            (r.value < 0 ? SetCaseField(input, r.name, "1") : SetCaseFlag(input, r.name, r.value)).english;
        EXPECT_EQ(problem, r.problem) << "regime " << r.regime << ", " << r.name;
        EXPECT_TRUE(input.texts.empty());
        EXPECT_EQ(input.flags, (std::array<int, CaseFlagCount>{-1, -1, -1}));
    }

    // Regime 3 has the hours of service under SP 61 only; the norm may come after the flag, so the norm's
    // check judges it, as it judges the supports.
    CaseInput hours;
    hours.regime = 3;
    EXPECT_EQ(SetCaseFlag(hours, "LongService", 1), "");
    EXPECT_EQ(CheckCaseNorm(hours), "regime 3 has the hours-of-service toggle under the norm sp61 only (flag "
                                    "\"LongService\")");
    hours.norm = NormSet::Sp61;
    hours.supports = Sp61Supports::Hangers;
    EXPECT_EQ(CheckCaseNorm(hours), "");
    hours.regime = 5;
    hours.norm.reset();
    hours.supports.reset();
    EXPECT_EQ(CheckCaseNorm(hours), "") << "regime 5's hours stay whatever the norm";

    CaseInput twice = Case(3, {{"AirTemp", "20"}});
    EXPECT_EQ(SetCaseField(twice, "AirTemp", "25"), "field \"AirTemp\" is given twice");
    EXPECT_EQ(CheckRegime(0), "regime 0 is out of range (regimes are 1 to 5)");
    EXPECT_EQ(CheckRegime(6), "regime 6 is out of range (regimes are 1 to 5)");
    EXPECT_EQ(CheckRegime(5), "");
}

TEST(CaseRunner, AcceptsTheTogglesEachPageOffers) {
    const struct {
        int regime;
        const char* flag;
        int value;
    } accepted[] = {
        {1, "Indoor", 1},     {1, "MetalCover", 1}, {1, "LongService", 1}, {2, "Indoor", 1},
        {2, "MetalCover", 1}, {3, "Indoor", 0},     {3, "MetalCover", 1},  {5, "LongService", 1},
    };
    for (const auto& a : accepted) {
        CaseInput input;
        input.regime = a.regime;
        EXPECT_EQ(SetCaseFlag(input, a.flag, a.value), "") << "regime " << a.regime << ", " << a.flag;
        // The name gives the index into flags, so this shows that the value landed in its own
        // slot. A stored 0, as for Indoor in regime 3, stays distinct from the -1 of an unset
        // toggle.
        EXPECT_EQ(input.flags[CaseFlagByName(a.flag)], a.value);
    }
}

TEST(CaseRunner, RunsTheWindowsPathFromTheFieldTexts) {
    // One text has a decimal point and another a decimal comma; both must be read as numbers to
    // reach 88,1 mm.
    CaseInput input = Case(3, {{"SurfaceTemp", "45.0"}, {"PipeDiameter", "108"}, {"CoolantTemp", "350,0"}});
    ASSERT_EQ(SetCaseFlag(input, "MetalCover", 1), "");
    const CaseResult result = RunCase(input);
    EXPECT_EQ(result.resultLine, "Толщина тепловой изоляции = 88,1 мм");
    EXPECT_TRUE(result.messages.empty());
    EXPECT_EQ(result.record[OuterAlpha], 6.0);
    // The record holds metres where the field holds millimetres: "108" typed becomes 0.108.
    EXPECT_EQ(result.record[PipeDiameter], 0.108);
    // After regimes 2 to 5 the edits keep the texts as typed; fields not given keep the default text.
    EXPECT_EQ(result.fields[PipeDiameter], "108");
    EXPECT_EQ(result.fields[AirTemp], "20");
    EXPECT_EQ(result.fields[GroundTemp], "") << "regime 3 shows no ground temperature";
    EXPECT_EQ(AttachedPage(), nullptr) << "the case's page must not stay attached";
}

TEST(CaseRunner, EveryCaseStartsFromTheProgramsStartState) {
    // A refusal that leaves its messages, a toggle and formats behind...
    CaseInput earlier = Case(3, {{"AirTemp", "-5,5"}, {"SurfaceTemp", "-10"}});
    ASSERT_EQ(SetCaseFlag(earlier, "MetalCover", 1), "");
    const CaseResult refused = RunCase(earlier);
    EXPECT_EQ(refused.resultLine, "Толщина тепловой изоляции = 0,0 мм");
    ASSERT_EQ(refused.messages.size(), 1u);

    // ...must not reach the next case: the non-metal cover of the start state gives 11,0 and 18,4 mm.
    const CaseResult next =
        RunCase(Case(3, {{"PipeDiameter", "57"}, {"CoolantTemp", "150"}, {"SurfaceTemp", "40"}}));
    EXPECT_EQ(next.resultLine, "Толщина тепловой изоляции = 18,4 мм");
    EXPECT_TRUE(next.messages.empty());
    EXPECT_EQ(next.record[OuterAlpha], 11.0);
    EXPECT_EQ(next.fields[AirTemp], "20");

    // A regime that stops early keeps older results in its record; a case must not see those of the
    // case before it.
    EXPECT_EQ(RunCase(Case(1)).record[OuterAlpha], 29.0);
    const CaseResult excluded = RunCase(Case(1, {{"AirTemp", "350"}}));
    EXPECT_EQ(excluded.messages, std::vector<std::string>{"При заданных условиях тепловые потери исключены"});
    EXPECT_EQ(excluded.record[OuterAlpha], 0.0);

    EXPECT_EQ(RunCase(Case(5)).record[SupplyHeatLoss], 28.0);
    const CaseResult surface = RunCase(Case(5, {{"ChannelDepth", "0,25"}}));
    EXPECT_EQ(surface.record[SupplyHeatLoss], 0.0) << "the heat losses of the case before";
    EXPECT_EQ(surface.record[ReturnHeatLoss], 0.0);

    // Whatever ran before on the thread, a case's whole answer is the same, byte for byte.
    CaseInput checked = Case(1, {{"PipeDiameter", "108"}});
    ASSERT_EQ(SetCheckThickness(checked, "40"), "");
    const std::vector<CaseInput> cases = {earlier, checked, Case(5, {{"ChannelDepth", "0,25"}}), Case(2)};
    std::vector<std::string> inOrder;
    for (const CaseInput& input : cases)
        inOrder.push_back(CaseJson(RunCase(input)));
    for (std::size_t k = cases.size(); k-- > 0;)
        EXPECT_EQ(CaseJson(RunCase(cases[k])), inOrder[k]) << "case " << k;
}

} // namespace

namespace {

// Each case carries the catalogue cylinder of its computed thickness, and a check only when asked and
// the calculation was not refused.
TEST(CaseRunner, CarriesTheCylinderAndTheAskedCheck) {
    CaseInput worked = Case(3, {{"SurfaceTemp", "45"}});
    worked.checkThicknessMm = 100.0;
    const CaseResult result = RunCase(worked);
    ASSERT_TRUE(result.cylinder.found);
    EXPECT_EQ(result.cylinder.innerDiameterMm, 108);
    EXPECT_EQ(result.cylinder.check.thicknessMm, 60.0);
    EXPECT_TRUE(result.checkAsked);
    // Fatal, since the lines below dereference the optional, which is undefined when it is empty.
    ASSERT_TRUE(result.check.has_value());
    EXPECT_EQ(result.check->thicknessMm, 100.0);
    EXPECT_TRUE(result.check->sufficient);
    // The asked 100 mm is thicker than the cylinder's 60 mm, so its surface must come out cooler.
    // The comparison ties the two checks together without fixing either temperature.
    EXPECT_LT(result.check->surfaceTemp, result.cylinder.check.surfaceTemp);

    CaseInput refused = Case(3); // the surface at the air's temperature
    refused.checkThicknessMm = 50.0;
    const CaseResult none = RunCase(refused);
    EXPECT_FALSE(none.cylinder.found);
    EXPECT_EQ(none.cylinder.reason, "");
    // Asking and answering are kept apart: checkAsked stays true although the refusal leaves no
    // check, which tells this case from the unasked one below, where both are absent.
    EXPECT_TRUE(none.checkAsked);
    EXPECT_FALSE(none.check.has_value());

    const CaseResult unasked = RunCase(Case(3, {{"SurfaceTemp", "45"}}));
    EXPECT_FALSE(unasked.checkAsked);
    EXPECT_FALSE(unasked.check.has_value());
}

} // namespace
