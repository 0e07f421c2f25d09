/*
 * Turns the command line into an Options record, or into one sentence saying what is wrong with
 * it. ParseOptions runs Qt's parser over the option table of DefineOptions, picks the mode in the
 * order help, version, batch, single case, and hands the last two to ParseBatch or
 * ParseSingleCase. Those fill the record as they go and stop at the first problem, so after a
 * non-empty answer it may be half filled and is not to be used. An empty string means success
 * throughout. HelpText prints from the same table, which keeps the listed options in step with the
 * accepted ones.
 */
#include "options.h"

#include "batch_threads.h"
#include "case_norm.h"
#include "number_text.h"
#include "program_line.h"
#include "run_length.h"
#include "run_name.h"
#include "thickness_check.h"
#include "title_block.h"

#include <QCommandLineParser>
#include <QStringList>

#include <tuple>

namespace {

// The names stand without dashes, as Qt's parser wants them; messages put "--" in front.
// Definition, lookup and message share one constant, so a renamed option changes in all three, but
// the usage lines in HelpText and the list in NotUtf8ArgumentProblem spell the names out and must
// be changed by hand.
const QString RegimeOption = QStringLiteral("regime");
const QString IndoorOption = QStringLiteral("indoor");
const QString OutdoorOption = QStringLiteral("outdoor");
const QString MetalOption = QStringLiteral("metal");
const QString NonMetalOption = QStringLiteral("nonmetal");
const QString LongOption = QStringLiteral("long");
const QString ShortOption = QStringLiteral("short");
const QString NormOption = QStringLiteral("norm");
const QString RegionOption = QStringLiteral("region");
const QString SupportsOption = QStringLiteral("supports");
const QString WindOption = QStringLiteral("wind");
const QString JsonOption = QStringLiteral("json");
const QString ReportOption = QStringLiteral("report");
const QString CheckOption = QStringLiteral("check-thickness");
const QString TrailOption = QStringLiteral("trail");
const QString BatchOption = QStringLiteral("batch");
const QString FormatOption = QStringLiteral("format");
const QString OutputOption = QStringLiteral("output");
const QString SchedulePdfOption = QStringLiteral("schedule-pdf");
const QString ObjectOption = QStringLiteral("object");
const QString AuthorOption = QStringLiteral("author");
const QString DateOption = QStringLiteral("date");
const QString JobsOption = QStringLiteral("jobs");
const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");

// More threads than this would only wait for one another.
constexpr int MostJobs = 1024;

// Called for parsing and again for the help text. A new option also needs a place in the refusals
// of ParseSingleCase or ParseBatch, or it would be silently ignored in the mode it does not belong
// to.
void DefineOptions(QCommandLineParser& parser) {
    // Without this, Qt would read -json as the run of one-letter options j, s, o and n; with it,
    // -json means --json.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // An entry with a third text takes a value, and that text is its placeholder in the help. An
    // entry without one is a plain switch. The title limits are filled in from LongestTitleText,
    // so the help quotes the figure in force.
    parser.addOptions({
        {RegimeOption, QStringLiteral("Calculation regime, 1 to 5."), QStringLiteral("N")},
        {IndoorOption, QStringLiteral("The pipeline runs indoors (regimes 1 to 3).")},
        {OutdoorOption, QStringLiteral("The pipeline runs outdoors (regimes 1 and 3).")},
        {MetalOption, QStringLiteral("Metal cover layer (regimes 1 to 3).")},
        {NonMetalOption, QStringLiteral("Non-metal cover layer (regimes 1 to 3).")},
        {LongOption, QStringLiteral("Over 5000 hours of operation a year (regimes 1 and 5, 3 under sp61).")},
        {ShortOption, QStringLiteral("Not more than 5000 hours a year (regimes 1 and 5, 3 under sp61).")},
        {NormOption, QStringLiteral("Norm set: snip88 (default) or sp61 (regimes 1 and 3)."),
         QStringLiteral("snip88|sp61")},
        {RegionOption,
         QStringLiteral(
             "SP 61 region: europe (default), ural, west-siberia, east-siberia, far-east, far-north."),
         QStringLiteral("REGION")},
        {SupportsOption, QStringLiteral("SP 61 supports, regimes 1 and 3: movable (default) or hangers."),
         QStringLiteral("movable|hangers")},
        {WindOption, QStringLiteral("SP 61 wind outdoors, m/s: 5, 10 (default) or 15."),
         QStringLiteral("5|10|15")},
        {JsonOption, QStringLiteral("Print the case as one JSON object.")},
        {ReportOption,
         QStringLiteral("Also write the case's report (its page, then the trail's pages) to a PDF file."),
         QStringLiteral("FILE.pdf")},
        {CheckOption,
         QStringLiteral(
             "Also check a thickness of your own, in mm (regime's figures for it): a decimal point "
             "or comma, an optional sign and exponent (40, 40,5, +4e1)."),
         QStringLiteral("MM")},
        {TrailOption, QStringLiteral("Also give the calculation trail: every formula with its numbers.")},
        {ObjectOption,
         QStringLiteral("The report's title block: the object (at most %1 characters).")
             .arg(LongestTitleText(TitleObject)),
         QStringLiteral("TEXT")},
        {AuthorOption,
         QStringLiteral("The title block's engineer, also written under «Разработал» (at most %1).")
             .arg(LongestTitleText(TitleAuthor)),
         QStringLiteral("TEXT")},
        {DateOption,
         QStringLiteral("The title block's «Дата расчета», as you write it (at most %1).")
             .arg(LongestTitleText(TitleDate)),
         QStringLiteral("TEXT")},
        {BatchOption, QStringLiteral("Calculate every case of FILE (\"-\": standard input)."),
         QStringLiteral("FILE")},
        {FormatOption, QStringLiteral("Batch format: jsonl (default) or csv (default for *.csv)."),
         QStringLiteral("jsonl|csv")},
        {OutputOption, QStringLiteral("Write the batch's answers to FILE (default: standard output)."),
         QStringLiteral("FILE")},
        {SchedulePdfOption,
         QStringLiteral("Read the batch as a pipe schedule (every run with \"length_m\") and also print it, "
                        "with its totals by cylinder size, to a PDF file."),
         QStringLiteral("FILE.pdf")},
        {JobsOption,
         QStringLiteral("Calculate N cases of the batch at once (default: one per processor core); the "
                        "answers are the same and in the same order whatever N."),
         QStringLiteral("N")},
        {{QStringLiteral("h"), HelpOption}, QStringLiteral("Show this help.")},
        {VersionOption, QStringLiteral("Show the version.")},
    });
    // This only describes the arguments for the help. The parser accepts any positional text, and
    // ParseSingleCase takes it apart while ParseBatch refuses it.
    parser.addPositionalArgument(
        QStringLiteral("NAME=TEXT"),
        QStringLiteral("The text of a field of the regime's page, as typed or picked "
                       "(AirTemp=-5,5  PipeDiameter=\"76 (2 1/2')\")."),
        QStringLiteral("[NAME=TEXT ...]"));
}

// Qt's toStdString encodes as UTF-8 whatever the locale, which the messages and the file names
// rely on.
std::string Utf8(const QString& text) {
    return text.toStdString();
}

// The flag given by one of a pair of opposite switches; empty text when neither or one is given.
std::string ApplySwitchPair(const QCommandLineParser& parser, const QString& on, const QString& off,
                            const char* flagName, CaseInput& input) {
    // Both switches together are refused rather than letting one win, since either choice would
    // calculate a case the user may not have meant.
    const bool onSet = parser.isSet(on);
    const bool offSet = parser.isSet(off);
    if (onSet && offSet)
        return "--" + Utf8(on) + " and --" + Utf8(off) + " exclude each other";
    // With neither switch the input is left untouched, so the flag keeps its start position.
    if (!onSet && !offSet)
        return {};
    // The first switch of the pair stands for 1 and the second for 0: --outdoor sets Indoor to 0.
    // A refusal is prefixed with the switch that was really typed, not with the flag's name.
    const std::string problem = SetCaseFlag(input, flagName, onSet ? 1 : 0).english;
    return problem.empty() ? problem : "--" + Utf8(onSet ? on : off) + ": " + problem;
}

// A repeated option would silently take its last value, or mean nothing more.
std::string RepeatedOptionProblem(const QCommandLineParser& parser) {
    QStringList seen;
    // Qt lists an option once for each time it was met, in the spelling used, so a second
    // appearance of a name is a repeat.
    for (QString name : parser.optionNames()) {
        // The short spelling is folded into the long one, so "-h --help" counts as given twice.
        if (name == QStringLiteral("h"))
            name = HelpOption;
        if (seen.contains(name))
            return "--" + Utf8(name) + " is given more than once";
        seen << name;
    }
    return {};
}

// A PDF goes to a file; "-" names none.
std::string PdfNameProblem(const QString& option, const std::string& path) {
    // An empty name can arrive as --report= and must stop here: the rest of the program takes an
    // empty path to mean that no PDF was asked for, and would drop it without a word.
    if (path.empty())
        return "--" + Utf8(option) + " needs a file name";
    if (path == "-")
        return "--" + Utf8(option) + ": a PDF is written to a file, not to the standard output (\"-\")";
    return {};
}

// Reads the options of one case in a fixed order: regime, switches, norm, fields, then output,
// title and check thickness. With several mistakes on the line, the earliest in this order is the
// one reported, not the leftmost.
std::string ParseSingleCase(const QCommandLineParser& parser, Options& options) {
    if (!parser.isSet(RegimeOption))
        return "give --regime N for one case or --batch FILE for a batch";
    bool isNumber = false;
    const QString regimeText = parser.value(RegimeOption);
    // toInt accepts a whole decimal number only, so "2.5", "two" and an empty text fail here. A
    // number such as 9 passes this step and is left to CheckRegime.
    const int regime = regimeText.toInt(&isNumber);
    if (!isNumber)
        return "--regime: \"" + Utf8(regimeText) + "\" is not a whole number from 1 to 5";
    if (std::string problem = CheckRegime(regime).english; !problem.empty())
        return problem;
    // Stored only once checked, and before the flags, norm and fields are set on the same input.
    options.input.regime = regime;

    // Each triple holds the switch for 1, the switch for 0 and the name of the flag they set. The
    // order inside a triple matters: swapping the first two would turn the meaning of both
    // switches round.
    for (const auto& [on, off, flag] : {std::tuple{IndoorOption, OutdoorOption, "Indoor"},
                                        std::tuple{MetalOption, NonMetalOption, "MetalCover"},
                                        std::tuple{LongOption, ShortOption, "LongService"}})
        if (std::string problem = ApplySwitchPair(parser, on, off, flag, options.input); !problem.empty())
            return problem;

    // Pairs an option with the key of the case input it fills. The two differ for the wind, where
    // --wind fills "wind_m_s", the key a batch file uses. An option not given is skipped, which
    // leaves the input's default.
    for (const auto& [option, key] :
         {std::pair{NormOption, "norm"}, std::pair{RegionOption, "region"},
          std::pair{SupportsOption, "supports"}, std::pair{WindOption, "wind_m_s"}})
        if (parser.isSet(option))
            if (std::string problem = SetCaseNorm(options.input, key, Utf8(parser.value(option))).english;
                !problem.empty())
                return "--" + Utf8(option) + ": " + problem;
    // This looks at the input as a whole, so it has to wait until all four norm options are in. It
    // also runs when none of them was given.
    if (std::string problem = CheckCaseNorm(options.input).english; !problem.empty())
        return problem;

    for (const QString& argument : parser.positionalArguments()) {
        // Only the first equals sign divides, so "A=b=c" is the field A with the text "b=c".
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // Covers two cases at once: -1 when there is no equals sign, and 0 when the name before it
        // is empty, as in "=5". An empty text after the sign, as in "AirTemp=", goes on to
        // SetCaseField.
        if (equals <= 0)
            return "\"" + Utf8(argument) + "\" is not of the form NAME=TEXT";
        if (std::string problem =
                SetCaseField(options.input, Utf8(argument.left(equals)), Utf8(argument.mid(equals + 1)))
                    .english;
            !problem.empty())
            return problem;
    }
    options.json = parser.isSet(JsonOption);
    options.input.trail = parser.isSet(TrailOption);
    if (parser.isSet(ReportOption)) {
        options.reportPath = Utf8(parser.value(ReportOption));
        if (std::string problem = PdfNameProblem(ReportOption, options.reportPath); !problem.empty())
            return problem;
    }
    // The option's name doubles as the key of the title line. The dashed form is handed over as
    // well, and the problem is returned as it comes, without the prefix the norm options get.
    for (const QString& option : {ObjectOption, AuthorOption, DateOption})
        if (parser.isSet(option))
            if (std::string problem =
                    SetCaseTitle(options.input, Utf8(option), Utf8(parser.value(option)), "--" + Utf8(option))
                        .english;
                !problem.empty())
                return problem;
    // The text is passed on as typed, not turned into a number here, so that "40,5" with a decimal
    // comma reaches SetCheckThickness whole.
    if (parser.isSet(CheckOption))
        if (std::string problem = SetCheckThickness(options.input, Utf8(parser.value(CheckOption))).english;
            !problem.empty())
            return "--check-thickness: " + problem;
    // Batch options are refused instead of ignored, or a user would wait for a file that is not
    // written. The test stands last, so "--regime x --output y" complains about the regime first.
    if (parser.isSet(FormatOption) || parser.isSet(OutputOption) || parser.isSet(SchedulePdfOption))
        return "--format, --output and --schedule-pdf belong to --batch";
    if (parser.isSet(JobsOption))
        return "--jobs belongs to --batch";
    return {};
}

// Reads the options of a batch. Nothing is opened here: names are only checked as text, and
// whether the files can be used is found out later, when the batch starts.
std::string ParseBatch(const QCommandLineParser& parser, Options& options) {
    // Every option that describes a single case must be in this list. One left out would be
    // accepted beside --batch and have no effect.
    for (const QString& caseOption :
         {RegimeOption, IndoorOption, OutdoorOption, MetalOption, NonMetalOption, LongOption, ShortOption,
          NormOption, RegionOption, SupportsOption, WindOption, JsonOption, ReportOption, CheckOption,
          TrailOption, ObjectOption, AuthorOption, DateOption})
        if (parser.isSet(caseOption))
            return "--" + Utf8(caseOption) + " belongs to a single case, not to --batch";
    if (!parser.positionalArguments().isEmpty())
        return "NAME=TEXT belongs to a single case; a batch gives its fields in the file";
    options.batchPath = Utf8(parser.value(BatchOption));
    if (options.batchPath.empty())
        return "--batch needs a file name or \"-\"";
    // A format given outright wins over the file's ending: "cases.csv" with --format jsonl is read
    // as JSON Lines.
    if (parser.isSet(FormatOption)) {
        const QString format = parser.value(FormatOption);
        if (format == QStringLiteral("jsonl"))
            options.format = Options::Format::JsonLines;
        else if (format == QStringLiteral("csv"))
            options.format = Options::Format::Csv;
        else
            return "--format: \"" + Utf8(format) + "\" is neither jsonl nor csv";
    } else {
        // The ending is compared without regard to case, so "CASES.CSV" is CSV. Any other name,
        // the standard input's "-" among them, means JSON Lines.
        options.format = parser.value(BatchOption).endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                             ? Options::Format::Csv
                             : Options::Format::JsonLines;
    }
    // The default is set first and replaced only when --jobs is given.
    options.jobs = DefaultBatchJobs();
    if (parser.isSet(JobsOption)) {
        bool isNumber = false;
        const QString jobs = parser.value(JobsOption);
        options.jobs = jobs.toInt(&isNumber);
        // toInt leaves 0 behind when the text is no number. Both ends of the range are allowed: 1
        // and 1024 pass, 0 and 1025 are refused.
        if (!isNumber || options.jobs < 1 || options.jobs > MostJobs)
            return "--jobs: \"" + Utf8(jobs) + "\" is not a whole number from 1 to " +
                   std::to_string(MostJobs);
    }
    // The parser gives an empty text for an option that is not set, and an empty path means the
    // standard output. Only isSet tells that apart from --output= with nothing after it, which is
    // a mistake.
    options.outputPath = Utf8(parser.value(OutputOption));
    if (parser.isSet(OutputOption) && options.outputPath.empty())
        return "--output needs a file name";
    // "-" must not get through as an output name, because the file checks take it for the standard
    // input.
    if (options.outputPath == "-")
        return "--output -: leave --output out to write the answers to the standard output";
    if (parser.isSet(SchedulePdfOption)) {
        options.schedulePdfPath = Utf8(parser.value(SchedulePdfOption));
        if (std::string problem = PdfNameProblem(SchedulePdfOption, options.schedulePdfPath);
            !problem.empty())
            return problem;
        // The format may come from the file's ending alone, so "--batch runs.csv --schedule-pdf
        // out.pdf" is refused even without --format. It has to be: once a schedule path is set,
        // the run reads a schedule whatever the format says.
        if (options.format != Options::Format::JsonLines)
            return "--schedule-pdf reads a schedule, which is JSON Lines, not CSV";
    }
    return {};
}

} // namespace

// The first of the arguments is the program's name, as in argv, and the parser skips it. The texts
// are expected to be UTF-8; main checks that beforehand, since decoding would otherwise change
// them quietly.
std::string ParseOptions(const std::vector<std::string>& arguments, Options& options) {
    QStringList list;
    for (const std::string& argument : arguments)
        list.append(QString::fromStdString(argument));
    // A program can be started with no arguments at all, not even its name. Qt's parser wants at
    // least the name in the list, so one is supplied.
    if (list.isEmpty())
        list.append(QStringLiteral("kvarset-calc"));

    QCommandLineParser parser;
    DefineOptions(parser);
    // parse only reports an unknown option or a missing value. Qt's process would print the error
    // and end the program itself, past the exit codes of main.
    if (!parser.parse(list))
        return Utf8(parser.errorText());
    // Runs before the mode is chosen, so a repeat is an error even next to --help.
    if (std::string problem = RepeatedOptionProblem(parser); !problem.empty())
        return problem;
    // Help goes before version, and both return before the remaining options are looked at:
    // "--help --regime x" shows the help and does not complain about the regime.
    if (parser.isSet(HelpOption)) {
        options.mode = Options::Mode::Help;
        return {};
    }
    if (parser.isSet(VersionOption)) {
        options.mode = Options::Mode::Version;
        return {};
    }
    // The mere presence of --batch decides the mode. A --regime beside it does not switch back to
    // a single case but is refused in ParseBatch.
    if (parser.isSet(BatchOption)) {
        options.mode = Options::Mode::Batch;
        return ParseBatch(parser, options);
    }
    options.mode = Options::Mode::Single;
    return ParseSingleCase(parser, options);
}

// Joins hand-written usage and notes with the option list Qt makes from the table. It needs no
// parsed command line, only the definitions.
std::string HelpText() {
    QCommandLineParser parser;
    DefineOptions(parser);
    QString options = parser.helpText();
    // Our own usage lines stand in for the parser's single one.
    const qsizetype optionsStart = options.indexOf(QStringLiteral("Options:"));
    // If the heading is not found, Qt's text is kept entire, with its own usage line, so that no
    // option goes missing from the help.
    if (optionsStart >= 0)
        options = options.mid(optionsStart);
    // The limits for names, lengths and check thickness come from constants and follow them. The
    // rest is plain text to be kept in step by hand, such as the usage lines, the regimes' fields,
    // the 100 MB and the exit codes, which are main's 0, 1 and 2.
    return "Usage:\n"
           "  kvarset-calc --regime N [--indoor|--outdoor] [--metal|--nonmetal] [--long|--short]\n"
           "               [--norm snip88|sp61 [--region R] [--supports S] [--wind 5|10|15]]\n"
           "               [--json] [--report FILE.pdf] [--check-thickness MM] [--trail]\n"
           "               [--object TEXT] [--author TEXT] [--date TEXT] [NAME=TEXT ...]\n"
           "  kvarset-calc --batch FILE|- [--format jsonl|csv] [--output FILE] [--schedule-pdf FILE.pdf]\n"
           "               [--jobs N]\n"
           "  kvarset-calc --help | --version\n"
           "\n"
           "Calculates the insulation thickness of a pipeline as the Kvarset window does: the field texts\n"
           "go through the page's exchange (decimal comma or point, millimetres for diameters) and the\n"
           "regime's calculation, from the program's start state. A field not given keeps the page's\n"
           "default text; a toggle not given keeps its start position.\n"
           "\n"
           "Regimes and their fields:\n"
           "  1 norm heat flux:   AirTemp PipeDiameter CoolantTemp NormHeatFlux; location, cover, hours\n"
           "  2 condensation:     AirTemp PipeDiameter CoolantTemp RelHumidity; cover (always indoors)\n"
           "  3 surface temp.:    AirTemp PipeDiameter CoolantTemp SurfaceTemp; location, cover (and\n"
           "                      hours under sp61)\n"
           "  4 freezing:         AirTemp PipeDiameter WallThickness WaterStartTemp StandstillHours\n"
           "  5 heat network:     GroundTemp GroundConductivity ChannelDepth ChannelHeight ChannelWidth\n"
           "                      NetworkDiameter SupplyTemp ReturnTemp; hours\n"
           "\n"
           "Regimes 1 and 3 follow SNiP 2.04.14-88 unless --norm sp61 chooses SP 61.13330.2012, with its\n"
           "region, supports and, outdoors, wind (regime 3 also the hours: it meets the norm heat flux as\n"
           "well as the surface temperature, the thicker governing); under it a pipe of any diameter up\n"
           "to 1420 mm takes the nearest row of the norm's tables. The answer then also says what it took\n"
           "from SP 61 (JSON: \"sp61\").\n"
           "\n"
           "Every answer names the catalogue cylinder for the computed thickness and what it gives;\n"
           "--check-thickness (batch: key or column check_thickness_mm) adds the same for a thickness\n"
           "of your own.\n"
           "--trail (batch: key \"trail\": true or column trail = 1) adds the calculation trail: every\n"
           "step with its formula, the formula with the numbers the calculation used, and the value.\n"
           "\n"
           "--object, --author and --date (batch: keys or columns object, author, date) fill the report's\n"
           "title block, and the answer repeats them; a line left out prints as a line to write on by hand.\n"
           "The report's last sheet ends with the signature block («Разработал», «Проверил»), the author\n"
           "written in. A title text longer than its limit, or one the title block has no room for, is\n"
           "refused.\n"
           "\n"
           "Batch flags: Indoor, MetalCover, LongService (0 or 1); norm keys or columns: norm, region,\n"
           "supports, wind_m_s. A JSON Lines case may carry a pipe run's \"name\" (at most " +
           std::to_string(LongestRunName) +
           " characters)\n"
           "and \"length_m\" (metres from " +
           NumberWithPoint(ShortestRunM, Notation::Shortest) + " to " + FormatFixed(LongestRunM, 1, 0) +
           "), which its answer repeats; --schedule-pdf\n"
           "needs the length. A check thickness is 0 to " +
           FormatFixed(ThickestCheckMm, 1, 0) +
           " mm.\n"
           "An output that is the input or another output of the run, under any name (the pipe of the\n"
           "standard input too), is refused before anything is written; every output file is replaced\n"
           "only once it is complete, and a device or a pipe (/dev/stdout) is written into, never\n"
           "replaced. A schedule is a regular file of at most 100 MB. An option given twice is a usage\n"
           "error.\n"
           "Exit status: 0 every case was read (a refused calculation is an answer), 1 the report or the\n"
           "output could not be written, 2 a usage error or a batch with unreadable cases.\n"
           "\n" +
           Utf8(options);
}

// The line break is part of the text because main prints it as it stands.
std::string VersionText() {
    return std::string("kvarset-calc ") + ProgramVersion() + "\n";
}
