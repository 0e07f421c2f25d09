// kvarset-calc run as a user or a script runs it: arguments in, standard output, messages and exit status
// out.
#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input = {},
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QStringList list;
    for (const std::string& argument : arguments)
        list.append(QString::fromStdString(argument));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KVARSET_CALC_PATH), list);
    CliRun run;
    if (!process.waitForStarted(30000))
        return run;
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

std::string Joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments)
        text += argument + ' ';
    return text;
}

std::string Line(const char* millimetres) {
    return std::string("Толщина тепловой изоляции = ") + millimetres + " мм";
}

// The figures of the regimes, through the command line: regime, flags and field texts, result line, boxes.
struct CliCase {
    std::vector<std::string> arguments;
    std::string resultLine;
    std::vector<std::string> messages;
};

const std::string HeatLossExcluded = "При заданных условиях тепловые потери исключены";
const std::string CoolantOutOfNorms = "Температура теплоносителя\nдолжна быть от 20C до 600C";
const std::string SurfaceBelowAir = "Температура на поверхности ниже температуры среды\n Расчет невозможен";
const std::string InsulationNotNeeded = "При заданном перепаде температур\n изоляция не нужна";
const std::string CondensationExcluded = "При заданном перепаде температур\n конденсация исключена";
const std::string AirOutOfRange = "Диапазон температуры воздуха\n от -40С до +50С";
const std::string HumidityOutOfRange = "Относительная влажность воздуха\n от 10% до 95%";
const std::string FreezingExcluded = "При заданных условиях замерзание исключено";
const std::string Unattainable = "Заданы невыполнимые условия";
const std::string ChannelTooNarrow = "Ширина канала недостаточна";
const std::string ChannelReachesSurface = "Ошибка в исходных данных\nКанал выходит на поверхность земли";
const std::string PipesDoNotFitChannel =
    "Ошибка в исходных данных\nПроверьте соответствие\nдиаметров труб и размеров канала";

const std::vector<CliCase>& Cases() {
    static const std::vector<CliCase> cases = {
        // Regime 1: the norm tables of SNiP 2.04.14-88 by location and hours of service.
        {{"--regime", "1", "AirTemp=20", "PipeDiameter=108", "CoolantTemp=350"}, Line("83,5"), {}},
        {{"--regime", "1", "--outdoor", "--short"}, Line("83,5"), {}},
        {{"--regime", "1", "--long"}, Line("100,9"), {}},
        {{"--regime", "1", "--indoor"}, Line("85,4"), {}},
        {{"--regime", "1", "--indoor", "--metal"}, Line("80,0"), {}},
        {{"--regime", "1", "--indoor", "--nonmetal", "--long"}, Line("103,9"), {}},
        {{"--regime", "1", "--long", "PipeDiameter=114 (4')", "CoolantTemp=115"}, Line("51,8"), {}},
        {{"--regime", "1", "PipeDiameter=15 (1/4')", "CoolantTemp=20,5"}, Line("-1,2"), {}},
        {{"--regime", "1", "AirTemp=350"}, Line("0,0"), {HeatLossExcluded}},
        {{"--regime", "1", "AirTemp=5", "CoolantTemp=15"}, Line("0,0"), {CoolantOutOfNorms}},
        // Regime 2: condensation on a cold pipe, by the dew point of the air.
        {{"--regime", "2", "AirTemp=20", "RelHumidity=60", "CoolantTemp=-20", "PipeDiameter=25"},
         Line("15,7"),
         {}},
        {{"--regime", "2", "--metal", "AirTemp=20", "RelHumidity=60", "CoolantTemp=-20", "PipeDiameter=25"},
         Line("20,5"),
         {}},
        {{"--regime", "2", "AirTemp=-10", "RelHumidity=80", "CoolantTemp=-30", "PipeDiameter=57"},
         Line("28,8"),
         {}},
        {{"--regime", "2", "--indoor", "--metal", "AirTemp=-10,0", "RelHumidity=80", "CoolantTemp=-30",
          "PipeDiameter=57"},
         Line("37,8"),
         {}},
        {{"--regime", "2", "AirTemp=20", "RelHumidity=80", "CoolantTemp=-20", "PipeDiameter=57"},
         Line("39,2"),
         {}},
        {{"--regime", "2", "AirTemp=60", "CoolantTemp=70"}, Line("0,0"), {CondensationExcluded}},
        {{"--regime", "2", "AirTemp=50,5", "CoolantTemp=-50", "RelHumidity=60"},
         Line("0,0"),
         {AirOutOfRange}},
        {{"--regime", "2", "AirTemp=-40.5", "CoolantTemp=-50", "RelHumidity=60"},
         Line("0,0"),
         {AirOutOfRange}},
        {{"--regime", "2", "CoolantTemp=0", "RelHumidity=9,5"}, Line("0,0"), {HumidityOutOfRange}},
        {{"--regime", "2", "CoolantTemp=0", "RelHumidity=95,5"}, Line("0,0"), {HumidityOutOfRange}},
        // Regime 3: a given surface temperature.
        {{"--regime", "3", "PipeDiameter=57", "CoolantTemp=150", "SurfaceTemp=40"}, Line("18,4"), {}},
        {{"--regime", "3", "--metal", "SurfaceTemp=45"}, Line("88,1"), {}},
        {{"--regime", "3", "--metal", "--indoor", "SurfaceTemp=45,0", "PipeDiameter=108 (4')"},
         Line("88,1"),
         {}},
        {{"--regime", "3", "AirTemp=25", "PipeDiameter=273", "CoolantTemp=500", "SurfaceTemp=45"},
         Line("128,1"),
         {}},
        {{"--regime", "3", "SurfaceTemp=20"}, Line("0,0"), {SurfaceBelowAir}},
        {{"--regime", "3", "AirTemp=10", "CoolantTemp=20", "SurfaceTemp=20"},
         Line("0,0"),
         {InsulationNotNeeded}},
        {{"--regime", "3", "AirTemp=30", "CoolantTemp=10", "SurfaceTemp=20"}, Line("0,0"), {SurfaceBelowAir}},
        // Regime 4: the water of a stopped steel pipe must not freeze.
        {{"--regime", "4", "AirTemp=-20", "PipeDiameter=57", "WallThickness=3,5", "WaterStartTemp=5",
          "StandstillHours=8"},
         Line("33,0"),
         {}},
        {{"--regime", "4", "AirTemp=-30", "PipeDiameter=108", "WallThickness=4", "WaterStartTemp=20",
          "StandstillHours=6"},
         Line("7,5"),
         {}},
        {{"--regime", "4", "AirTemp=-40", "PipeDiameter=159", "WallThickness=4,5", "WaterStartTemp=5",
          "StandstillHours=8"},
         Line("14,2"),
         {}},
        {{"--regime", "4", "AirTemp=0"}, Line("0,0"), {FreezingExcluded}},
        {{"--regime", "4", "AirTemp=-20", "StandstillHours=0"}, Line("0,0"), {Unattainable}},
        {{"--regime", "4", "AirTemp=-0,5", "PipeDiameter=108", "WallThickness=4", "WaterStartTemp=10",
          "StandstillHours=2"},
         Line("0,0"),
         {Unattainable}},
        {{"--regime", "4", "AirTemp=-40", "PipeDiameter=15 (1/4')", "WallThickness=2,5", "WaterStartTemp=2",
          "StandstillHours=24"},
         Line("0,0"),
         {Unattainable}},
        // Regime 5: supply and return pipes in one channel, the page's default channel first.
        {{"--regime", "5"}, Line("23,1"), {ChannelTooNarrow}},
        {{"--regime", "5", "--short", "GroundTemp=5", "GroundConductivity=1,8", "ChannelDepth=2,0",
          "ChannelHeight=0,555", "ChannelWidth=0,555", "NetworkDiameter=108", "SupplyTemp=65",
          "ReturnTemp=50"},
         Line("23,1"),
         {ChannelTooNarrow}},
        {{"--regime", "5", "--long"}, Line("30,4"), {ChannelTooNarrow}},
        {{"--regime", "5", "NetworkDiameter=273", "SupplyTemp=110", "ChannelWidth=1,2"}, Line("39,5"), {}},
        {{"--regime", "5", "ChannelDepth=0,25"}, Line("0,0"), {ChannelReachesSurface}},
        {{"--regime", "5", "ChannelDepth=0,2775"}, Line("0,0"), {ChannelReachesSurface}},
        {{"--regime", "5", "GroundTemp=60"}, Line("0,0"), {PipesDoNotFitChannel}},
    };
    return cases;
}

TEST(CommandLine, GivesTheFiguresOfTheRegimes) {
    for (const CliCase& c : Cases()) {
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("--json");
        const CliRun run = RunCli(arguments);
        SCOPED_TRACE(Joined(arguments));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const auto answer = nlohmann::json::parse(run.out);
        EXPECT_EQ(answer["result_line"], c.resultLine);
        EXPECT_EQ(answer["messages"].get<std::vector<std::string>>(), c.messages);
    }
}

TEST(CommandLine, PlainOutputShowsTheBoxesTheResultLineAndTheNorm) {
    const CliRun refused = RunCli({"--regime", "1", "AirTemp=5", "CoolantTemp=15"});
    EXPECT_EQ(refused.exitCode, 0) << "a refused calculation is an answer";
    EXPECT_EQ(refused.out, CoolantOutOfNorms + "\n" + Line("0,0") + "\nНорма тепловых потерь (Вт/м) = 0,0\n");

    const CliRun norm =
        RunCli({"--regime", "1", "--long", "PipeDiameter=114 (4')", "CoolantTemp=115", "NormHeatFlux=20"});
    EXPECT_EQ(norm.out, Line("51,8") + "\nНорма тепловых потерь (Вт/м) = 40\n")
        << "the norm is written back in the format of the text read from its field";

    const CliRun surface = RunCli({"--regime", "3", "--metal", "SurfaceTemp=45"});
    EXPECT_EQ(surface.out, Line("88,1") + "\n");

    const CliRun channel = RunCli({"--regime", "5"});
    EXPECT_EQ(channel.out, ChannelTooNarrow + "\n" + Line("23,1") +
                               "\nТепловые потери подающего трубопровода (Вт/м) = 28,0"
                               "\nТепловые потери обратного трубопровода (Вт/м) = 18,2\n");
}

TEST(CommandLine, JsonGivesTheRecordOfTheRegime) {
    const CliRun channel = RunCli({"--regime", "5", "--json"});
    ASSERT_EQ(channel.exitCode, 0) << channel.err;
    const auto answer = nlohmann::json::parse(channel.out);
    EXPECT_EQ(answer["regime"], 5);
    EXPECT_NEAR(answer["thickness_mm"].get<double>(), 23.133, 0.001);
    EXPECT_EQ(answer["thickness_mm"].get<double>(), answer["record"]["Thickness"].get<double>() * 1000.0);
    EXPECT_EQ(answer["record"]["SupplyHeatLoss"].get<double>(), 28.0);
    EXPECT_NEAR(answer["record"]["ReturnHeatLoss"].get<double>(), 18.21, 0.005);
    EXPECT_EQ(answer["record"]["ChannelAlpha"].get<double>(), 11.0);
    EXPECT_EQ(answer["record"]["NetworkDiameter"].get<double>(), 0.108);
    EXPECT_EQ(answer["fields"]["ChannelHeight"], "0,555");
    EXPECT_EQ(answer["fields"].size(), 8u);

    const CliRun norm =
        RunCli({"--regime", "1", "--long", "PipeDiameter=114 (4')", "CoolantTemp=115", "--json"});
    const auto normAnswer = nlohmann::json::parse(norm.out);
    EXPECT_NEAR(normAnswer["record"]["NormHeatFlux"].get<double>(), 40.1, 1e-9);
    EXPECT_EQ(normAnswer["fields"]["NormHeatFlux"], "40,1") << "the norm goes into its read-only field";
    EXPECT_EQ(normAnswer["fields"]["PipeDiameter"], "114") << "written back without the inch remark";
}

TEST(CommandLine, JsonKeepsFullPrecisionUnderACommaLocale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
    const CliRun run = RunCli({"--regime", "3", "--metal", "SurfaceTemp=45", "--json"}, {}, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"thickness_mm\":88.05478834014436,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"PipeDiameter\":0.108,"), std::string::npos) << run.out;
    const auto answer = nlohmann::json::parse(run.out);
    EXPECT_EQ(answer["fields"]["SurfaceTemp"], "45");
    EXPECT_EQ(answer["regime"], 3);
}

TEST(CommandLine, RefusesABadCommandLineWithExitStatus2) {
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{}, "give --regime N for one case or --batch FILE for a batch"},
        {{"--regime", "0"}, "regime 0 is out of range (regimes are 1 to 5)"},
        {{"--regime", "6"}, "regime 6 is out of range (regimes are 1 to 5)"},
        {{"--regime", "x"}, "--regime: \"x\" is not a whole number from 1 to 5"},
        {{"--regime", "3", "Foo=1"}, "unknown field \"Foo\""},
        {{"--regime", "3", "GroundTemp=5"}, "field \"GroundTemp\" is not shown by regime 3"},
        {{"--regime", "3", "AirTemp"}, "\"AirTemp\" is not of the form NAME=TEXT"},
        {{"--regime", "3", "AirTemp=1", "AirTemp=2"}, "field \"AirTemp\" is given twice"},
        {{"--regime", "4", "--indoor"}, "--indoor: regime 4 has no location toggle (flag \"Indoor\")"},
        {{"--regime", "5", "--metal"}, "--metal: regime 5 has no cover toggle (flag \"MetalCover\")"},
        {{"--regime", "3", "--long"},
         "--long: regime 3 has no hours-of-service toggle (flag \"LongService\")"},
        {{"--regime", "2", "--outdoor"}, "--outdoor: regime 2 always works indoors"},
        {{"--regime", "1", "--indoor", "--outdoor"}, "--indoor and --outdoor exclude each other"},
        {{"--regime", "3", "--bogus"}, "Unknown option 'bogus'."},
        {{"--batch", "-", "--regime", "3"}, "--regime belongs to a single case, not to --batch"},
        {{"--batch", "-", "AirTemp=20"}, "NAME=TEXT belongs to a single case"},
        {{"--batch", "-", "--report", "x.pdf"}, "--report belongs to a single case, not to --batch"},
        {{"--batch", "-", "--json"}, "--json belongs to a single case, not to --batch"},
        {{"--batch", "-", "--format", "xml"}, "--format: \"xml\" is neither jsonl nor csv"},
        {{"--regime", "3", "--output", "x.jsonl"}, "--format and --output belong to --batch"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        SCOPED_TRACE(Joined(c.arguments));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(std::string("kvarset-calc: ") + c.message), std::string::npos) << run.err;
    }
}

TEST(CommandLine, HelpAndVersion) {
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage:\n  kvarset-calc --regime N", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--batch <FILE>"), std::string::npos);
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("kvarset-calc ", 0), 0u);
}

TEST(CommandLine, BatchFromStandardInputWritesTheOthersAndExits2) {
    const CliRun run = RunCli({"--batch", "-"}, "{\"regime\": 3, \"fields\": {\"SurfaceTemp\": \"45\"}}\n"
                                                "{\"regime\": 3, \"fields\": {\"Oops\": \"45\"}}\n"
                                                "not json\n"
                                                "{\"regime\": 1}\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("kvarset-calc: standard input, line 2: unknown field \"Oops\""), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("kvarset-calc: standard input, line 3: malformed JSON"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("kvarset-calc: 2 calculated, 2 could not be read"), std::string::npos) << run.err;
    std::vector<nlohmann::json> answers;
    std::size_t start = 0;
    for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1)
        answers.push_back(nlohmann::json::parse(run.out.substr(start, end - start)));
    ASSERT_EQ(answers.size(), 2u) << run.out;
    EXPECT_EQ(answers[0]["line"], 1);
    EXPECT_EQ(answers[1]["line"], 4);
    EXPECT_EQ(answers[1]["result_line"], Line("83,5"));

    const CliRun clean = RunCli({"--batch", "-"}, "{\"regime\": 3}\n");
    EXPECT_EQ(clean.exitCode, 0) << clean.err;
    EXPECT_EQ(clean.err, "");
}

TEST(CommandLine, BatchFilesByExtensionAndOutputFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("schedule.csv"));
    const QString output = dir.filePath(QStringLiteral("answers.csv"));
    {
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("regime;SurfaceTemp;MetalCover\r\n3;\"45,0\";1\r\n");
    }
    const CliRun run = RunCli({"--batch", input.toStdString(), "--output", output.toStdString()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    QFile answers(output);
    ASSERT_TRUE(answers.open(QIODevice::ReadOnly));
    const std::string text = answers.readAll().toStdString();
    EXPECT_NE(text.find("3;45,0;1;2;Толщина тепловой изоляции = 88,1 мм;88,05478834014436;;;;\r\n"),
              std::string::npos)
        << text;

    const CliRun missing = RunCli({"--batch", dir.filePath(QStringLiteral("none.jsonl")).toStdString()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;

    const CliRun folder = RunCli({"--batch", dir.path().toStdString()});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_NE(folder.err.find("it is a folder"), std::string::npos) << folder.err;

    if (QFile::exists(QStringLiteral("/dev/full"))) {
        const CliRun full = RunCli({"--batch", input.toStdString(), "--output", "/dev/full"});
        EXPECT_EQ(full.exitCode, 1);
        EXPECT_NE(full.err.find("cannot write the answers to /dev/full"), std::string::npos) << full.err;
    }

    const CliRun unwritable = RunCli({"--batch", input.toStdString(), "--output",
                                      dir.filePath(QStringLiteral("no/such/dir/answers.csv")).toStdString()});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

TEST(CommandLine, AReportThatCannotBeWrittenIsSaidAndFailsTheRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("no/such/dir/report.pdf")).toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const CliRun run =
        RunCli({"--regime", "3", "--metal", "SurfaceTemp=45", "--report", path}, {}, environment);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.exitCode, -1) << "the program must end normally";
    EXPECT_NE(run.err.find("kvarset-calc: cannot write the report to " + path + ": "), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, Line("88,1") + "\n") << "the answer itself is still given";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

} // namespace
