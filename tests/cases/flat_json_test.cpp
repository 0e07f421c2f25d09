#include "case_from_line.h"
#include "flat_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = FlatJsonValue::Kind;

TEST(FlatJsonLine, ReadsTheShapeOfABatchLine) {
    FlatJsonLine line;
    ASSERT_TRUE(
        ReadFlatJsonLine(" {\"regime\":5,\t\"fields\" : {\"SupplyTemp\": \"90\", \"GroundTemp\": -0},\r"
                         "\"flags\": {}, \"length_m\": 12.5e0, \"trail\": false, \"name\": \"Т1 😀\"} ",
                         line));
    ASSERT_EQ(line.members.size(), 6u);
    EXPECT_EQ(line.members[0].key, "regime");
    EXPECT_EQ(line.members[0].value.kind, Kind::Whole);
    EXPECT_EQ(line.members[0].value.whole, 5);
    const FlatJsonValue& fields = line.members[1].value;
    ASSERT_EQ(fields.kind, Kind::Object);
    ASSERT_EQ(fields.count, 2u);
    EXPECT_EQ(line.inner[fields.first].key, "SupplyTemp");
    EXPECT_EQ(line.inner[fields.first].value.text, "90");
    EXPECT_EQ(line.inner[fields.first + 1].value.kind, Kind::Whole);
    EXPECT_EQ(line.inner[fields.first + 1].value.whole, 0);
    EXPECT_EQ(line.members[2].value.kind, Kind::Object);
    EXPECT_EQ(line.members[2].value.count, 0u);
    EXPECT_EQ(line.members[3].value.kind, Kind::Fraction);
    EXPECT_EQ(line.members[3].value.fraction, 12.5);
    EXPECT_EQ(line.members[4].value.kind, Kind::False);
    EXPECT_EQ(line.members[5].value.text, "Т1 😀");
}

// Whatever the flat reader does not take goes to the full reader, which reads it or says what is wrong:
// a line taken here must be JSON that the full reader reads the same.
TEST(FlatJsonLine, LeavesEveryOtherLineToTheFullReader) {
    std::string members32 = "{";
    for (int k = 0; k < 32; ++k)
        members32 += (k > 0 ? ",\"k" : "\"k") + std::to_string(k) + "\":1";
    const struct {
        std::string text;
        bool taken;
    } cases[] = {
        {"{}", true},
        {members32 + "}", true},
        {members32 + ",\"k32\":1}", false}, // more members than the repeated-key check is cheap for
        {R"({"a":"\u0041"})", false},
        {R"({"\u0061":1})", false},
        {R"({"a":null})", false},
        {R"({"a":[1]})", false},
        {R"({"a":{"b":{}}})", false},
        {R"({"a":1,"a":2})", false},
        {R"({"f":{"b":1,"b":2}})", false},
        {R"({"f":{"b":1},"g":{"b":2}})", true}, // one key in two objects
        {R"({"a":1,})", false},
        {R"({"a":01})", false},
        {R"({"a":1.})", false},
        {R"({"a":.5})", false},
        {R"({"a":-})", false},
        {R"({"a":1e})", false},
        {R"({"a":1e400})", false},
        {R"({"a":1e-400})", false},
        {R"({"a":-123456789012345678})", true},
        {R"({"a":1234567890123456789})", false},
        {R"({"a":tru})", false},
        {R"({"a":true1})", false},
        {"{\"a\":\"\t\"}", false},
        {std::string("{\"a\":\"x\0y\"}", 11), false}, // a NUL byte, which the full reader names
        {std::string("{\"a\":1}\0", 8), false},
        {"{\"a\":\"\x7F\"}", true},
        {"{\"a\":\"\xC0\xAF\"}", false},         // an overlong form
        {"{\"a\":\"\xED\xA0\x80\"}", false},     // a surrogate
        {"{\"a\":\"\xF4\x90\x80\x80\"}", false}, // beyond U+10FFFF
        {"{\"a\":\"\xD0\"}", false},             // a character cut short
        {"{\"a\":\"\x80\"}", false},             // a continuation alone
        {"\xEF\xBB\xBF{}", false},               // a byte-order mark, which the full reader skips
        {R"({"a":1} x)", false},
        {R"({"a":1}{})", false},
        {R"([{"a":1}])", false},
        {R"("a")", false},
        {R"({"a":1)", false},
        {R"({"a" 1})", false},
        {"", false},
    };
    for (const auto& c : cases) {
        FlatJsonLine line;
        EXPECT_EQ(ReadFlatJsonLine(c.text, line), c.taken) << c.text;
    }
}

// A line read at once and the same line as only the full reader reads it (a key with an escape) give
// the same case, the fields in the order of their names as the full reader visits them.
TEST(CaseFromLine, AFlatLineGivesTheCaseTheFullReaderGives) {
    const std::string flat =
        R"({"regime": 3, "norm": "sp61", "region": "ural", "supports": "hangers", "wind_m_s": 10,)"
        R"( "fields": {"SurfaceTemp": "45", "AirTemp": 5, "PipeDiameter": "530"}, "flags": {"Indoor": false,)"
        R"( "LongService": 1}, "check_thickness_mm": "40,5", "name": "Т1", "length_m": 12.5, "trail": true,)"
        R"( "object": "Котельная", "date": "03.01.2027"})";
    std::string escaped = flat;
    escaped.replace(escaped.find("\"name\""), 6, "\"n\\u0061me\"");
    CaseInput read;
    CaseInput full;
    ASSERT_EQ(CaseFromLine(flat, read), "");
    ASSERT_EQ(CaseFromLine(escaped, full), "");
    EXPECT_EQ(read.regime, 3);
    const std::vector<std::pair<int, std::string>> inOrder = {
        {AirTemp, "5"}, {PipeDiameter, "530"}, {SurfaceTemp, "45"}};
    EXPECT_EQ(read.texts, inOrder);
    EXPECT_EQ(read.texts, full.texts);
    EXPECT_EQ(read.flags, full.flags);
    EXPECT_EQ(read.checkThicknessMm, full.checkThicknessMm);
    EXPECT_EQ(read.trail, full.trail);
    EXPECT_EQ(read.name, full.name);
    EXPECT_EQ(read.lengthM, full.lengthM);
    EXPECT_EQ(read.norm, full.norm);
    EXPECT_EQ(read.region, full.region);
    EXPECT_EQ(read.supports, full.supports);
    EXPECT_EQ(read.wind, full.wind);
    EXPECT_EQ(read.title.texts(), full.title.texts());
    EXPECT_EQ(read.title.texts()[TitleObject], "Котельная");
}

} // namespace
