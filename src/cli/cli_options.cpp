#include "cli_options.h"

#include "cli/file_names.h"
#include "model/number_text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace zorvane::cli {

namespace {

const QString kBinLogCommand = QStringLiteral("bin-log");

// One option of a command: its long name, its short letter (none: 0), whether it takes a value,
// and its lines in the help text as shown (none for an option the text describes elsewhere).
// The tables below are the one list of the options: the parser, the help text and the check
// against the manual page and the completion (options_test) all read them.
struct OptionDefinition
{
    QLatin1StringView longName;
    char shortName;
    bool takesValue;
    const char *help;
};

constexpr OptionDefinition kHelp {QLatin1StringView("--help"), 'h', false,
                                  "  -h, --help             this text\n"};
constexpr QLatin1StringView kQuietName("--quiet");
constexpr OptionDefinition kVersion {QLatin1StringView("--version"), 'V', false,
                                     "  -V, --version          the program's name and version\n"};

// In the order of the help text.
constexpr OptionDefinition kEvaluateOptions[] {
    {QLatin1StringView("--db"), 0, true,
     "      --db FILE          the database to use (default: \"Zorvane Database.mdb\" beside\n"
     "                         zorvane-calc, else the installed one in\n"
     "                         <prefix>/share/zorvane-calculator; named at the end of this "
     "text)\n"},
    {QLatin1StringView("--language"), 'l', true,
     "  -l, --language NAME    a language of the database; it words the warnings and the printed\n"
     "                         report (default: the language the program remembers, else the "
     "first)\n"},
    {QLatin1StringView("--format"), 'f', true,
     "  -f, --format FORMAT    text (default), json or csv; see Formats below\n"},
    {QLatin1StringView("--output"), 'o', true,
     "  -o, --output FILE      write the results to FILE (replaced only once it is complete)\n"
     "                         rather than to standard output\n"},
    {QLatin1StringView("--files-from"), 'T', true,
     "  -T, --files-from LIST  also evaluate the project paths in the file LIST, one per line "
     "(\"-\":\n"
     "                         standard input), after the PROJECTs given; empty lines are "
     "skipped\n"},
    {QLatin1StringView("--null"), '0', false,
     "  -0, --null             the paths of LIST end with a NUL character rather than a line end\n"
     "                         (as find -print0 writes them)\n"},
    {QLatin1StringView("--pdf"), 0, true,
     "      --pdf OUT.pdf      with exactly one PROJECT: also writes its one-page printed report,\n"
     "                         laid out as the program prints it, to OUT.pdf (no printer or "
     "display);\n"
     "                         with --analysis the analysis page follows as a second page\n"},
    {QLatin1StringView("--summary"), 's', false,
     "  -s, --summary          after the projects: how many were evaluated and refused, and per\n"
     "                         currency the total daily and yearly saving and net investment\n"
     "                         (inverter cost less rebate) with the combined payback in days and\n"
     "                         years; a project whose saving shows ERR is counted as left out\n"},
    {QLatin1StringView("--summary-file"), 0, true,
     "      --summary-file FILE  write the summary (in the --format) to FILE instead; implies\n"
     "                         --summary\n"},
    {QLatin1StringView("--analysis"), 'a', false,
     "  -a, --analysis         also the analysis of each evaluated project: energy per day and\n"
     "                         year, CO2 avoided, lifetime economics (NPV, IRR, discounted "
     "payback,\n"
     "                         lifetime net saving), every present method compared and what "
     "moves\n"
     "                         the NPV (each factor at -20 % and +20 %); with --summary also the\n"
     "                         plant totals: energy saved and CO2 avoided a year, NPV per "
     "currency\n"},
    {QLatin1StringView("--grid-factor"), 0, true,
     "      --grid-factor KG_PER_KWH  kg CO2e per kWh of grid electricity (0 to 2)\n"},
    {QLatin1StringView("--life"), 0, true,
     "      --life YEARS             service life of the inverter (a whole number, 1 to 50)\n"},
    {QLatin1StringView("--discount-rate"), 0, true,
     "      --discount-rate PERCENT  a plain number: 5 is 5 % (0 to 50)\n"},
    {QLatin1StringView("--escalation"), 0, true,
     "      --escalation PERCENT     yearly rise of the energy price (-20 to 50)\n"
     "                         these four stand in for the settings the program remembers\n"},
    {QLatin1StringView("--static-head"), 0, true,
     "      --static-head PCT        the plant model: static share of the rated head (0 to 95;\n"
     "                               default 20 for pumps, 0 for fans)\n"},
    {QLatin1StringView("--shutoff-head"), 0, true,
     "      --shutoff-head PCT       the pump's or fan's shut-off head over its rated head (101 "
     "to\n"
     "                               200; default 125)\n"},
    {QLatin1StringView("--motor-efficiency"), 0, true,
     "      --motor-efficiency PCT   the motor's rated efficiency (50 to 100; default 94)\n"},
    {QLatin1StringView("--motor-fixed-loss"), 0, true,
     "      --motor-fixed-loss PCT   share of the motor's losses that goes with speed (0 to 100;\n"
     "                               default 35)\n"},
    {QLatin1StringView("--drive-standby-loss"), 0, true,
     "      --drive-standby-loss PCT the drive's standby loss, % of the load power (0 to 5;\n"
     "                               default 0.5)\n"},
    {QLatin1StringView("--drive-load-loss"), 0, true,
     "      --drive-load-loss PCT    the drive's loss per unit torque, % of the load power (0 to "
     "10;\n"
     "                               default 2.7)\n"},
    {QLatin1StringView("--units"), 0, true,
     "      --units N                identical units in parallel, each with its own drive (1 to "
     "8;\n"
     "                               default 1)\n"
     "                         any of these seven turns the plant model on for every project: "
     "the\n"
     "                         inverter's and the present method's curves then come from the "
     "plant\n"
     "                         (static head, pump curve, motor and drive losses, units staged for "
     "the\n"
     "                         least input) rather than from the database; figures not given keep "
     "the\n"
     "                         project's own plant line, or the defaults, with which the plant "
     "model\n"
     "                         gives the database's inverter curves\n"},
    {QLatin1StringView("--day-type"), 0, true,
     "      --day-type NAME,DAYS,F0,...,F23  a day type: its name, its days per year and the flow\n"
     "                         in % at each hour from 0:00 to 23:00 (0, 10, ..., 100); given up "
     "to\n"
     "                         4 times, the day types replace the project's own and make its "
     "duty\n"
     "                         cycle and days per year\n"},
    {QLatin1StringView("--hour-prices"), 0, true,
     "      --hour-prices P0,...,P23  the price of a kWh at each hour from 0:00 to 23:00, in place "
     "of\n"
     "                         the project's price periods (needs day types)\n"},
    {QLatin1StringView("--demand-charge"), 0, true,
     "      --demand-charge RATE[,FROM,TO]  a charge per kW and month on each side's highest "
     "power\n"
     "                         in the hours FROM to TO-1 (0 to 23, 1 to 24; the whole day when "
     "left\n"
     "                         out; past midnight when TO is not after FROM), in place of the\n"
     "                         project's (needs day types)\n"},
    {kQuietName, 'q', false,
     "  -q, --quiet            no project counter and no notes on standard error (failures are\n"
     "                         still reported)\n"},
    kVersion,
    kHelp,
};

// The options of the plant model, in the order of kPlantParameterOrder.
const std::array<QLatin1StringView, kPlantParameterOrder.size()> kPlantOptions {
    QLatin1StringView("--static-head"),
    QLatin1StringView("--shutoff-head"),
    QLatin1StringView("--motor-efficiency"),
    QLatin1StringView("--motor-fixed-loss"),
    QLatin1StringView("--drive-standby-loss"),
    QLatin1StringView("--drive-load-loss"),
    QLatin1StringView("--units")};

// A figure of the plant model as given, checked as the plant screen checks it; the usage error
// when it is refused.
std::variant<double, UsageError> plantSetting(PlantParameter parameter, QLatin1StringView option,
                                              const QString &value)
{
    const PlantTextCheck check = checkPlantText(parameter, value);
    if (!check.refusal)
        return check.value;
    const PlantLimits limits = plantLimits(parameter);
    return UsageError {
        QStringLiteral("%1 takes a %2 from %3 to %4, not \"%5\"")
            .arg(option)
            .arg(limits.wholeNumber ? QStringLiteral("whole number") : QStringLiteral("number"))
            .arg(numberText(limits.minimum), numberText(limits.maximum), value)};
}

const QLatin1StringView kDayTypeOption("--day-type");
const QLatin1StringView kHourPricesOption("--hour-prices");
const QLatin1StringView kDemandChargeOption("--demand-charge");
constexpr int kPercentPerStep = 10;

// A plain number with "." as the decimal point, whatever the locale; nothing for anything else.
std::optional<double> plainNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// NAME,DAYS,F0,...,F23: the name may hold no comma; the flow is in % of full flow, a step.
std::variant<DayType, UsageError> dayTypeOption(const QString &value)
{
    const QStringList fields = value.split(u',');
    const auto refused = [&](const QString &why) {
        return UsageError {
            QStringLiteral("--day-type takes NAME,DAYS and 24 flows in %, %1: \"%2\"")
                .arg(why, value)};
    };
    if (fields.size() != 2 + kHoursInDay)
        return refused(QStringLiteral("not %1 values").arg(fields.size()));
    DayType dayType;
    dayType.name = fields.at(0).trimmed();
    if (dayType.name.isEmpty())
        return refused(QStringLiteral("the name is empty"));
    const std::optional<double> days = plainNumber(fields.at(1));
    if (!days || *days < 0 || *days > kMaxOperationDays)
        return refused(QStringLiteral("the days are no number from 0 to 365"));
    dayType.daysPerYear = *days;
    for (int hour = 0; hour < kHoursInDay; ++hour) {
        const std::optional<double> percent = plainNumber(fields.at(2 + hour));
        const int step = percent ? static_cast<int>(*percent / kPercentPerStep) : -1;
        if (!percent || step < 0 || step > kTopFlowStep || step * kPercentPerStep != *percent)
            return refused(
                QStringLiteral("the flow at %1:00 is not one of 0, 10, ..., 100").arg(hour));
        dayType.flowSteps[static_cast<std::size_t>(hour)] = step;
    }
    return dayType;
}

std::variant<std::vector<PricePeriod>, UsageError> hourPricesOption(const QString &value)
{
    const QStringList fields = value.split(u',');
    if (fields.size() != kHoursInDay)
        return UsageError {QStringLiteral("--hour-prices takes 24 prices, not %1: \"%2\"")
                               .arg(QString::number(fields.size()), value)};
    std::array<double, kHoursInDay> prices {};
    for (int hour = 0; hour < kHoursInDay; ++hour) {
        const std::optional<double> price = plainNumber(fields.at(hour));
        if (!price || *price < 0)
            return UsageError {
                QStringLiteral("--hour-prices takes prices of 0 or more, not \"%1\" at %2:00")
                    .arg(fields.at(hour), QString::number(hour))};
        prices[static_cast<std::size_t>(hour)] = *price;
    }
    return pricePeriodsOf(prices);
}

std::variant<DemandCharge, UsageError> demandChargeOption(const QString &value)
{
    const QStringList fields = value.split(u',');
    const UsageError refused {
        QStringLiteral(
            "--demand-charge takes RATE (0 or more) or RATE,FROM,TO (hours 0 to 23 and 1 "
            "to 24, not equal), not \"%1\"")
            .arg(value)};
    if (fields.size() != 1 && fields.size() != 3)
        return refused;
    const std::optional<double> rate = plainNumber(fields.at(0));
    if (!rate || *rate < 0)
        return refused;
    DemandCharge charge {.chargePerKWMonth = *rate, .hours = {}};
    if (fields.size() == 3) {
        const std::optional<double> from = plainNumber(fields.at(1));
        const std::optional<double> to = plainNumber(fields.at(2));
        if (!from || !to || *from != std::floor(*from) || *to != std::floor(*to))
            return refused;
        // Range checked before the conversion, so no value is cut to fit an int.
        if (*from < 0 || *from >= kHoursInDay || *to < 1 || *to > kHoursInDay || *from == *to)
            return refused;
        charge.hours = {static_cast<int>(*from), static_cast<int>(*to)};
    }
    return charge;
}

// The options that set the analysis, by AnalysisSetting.
const std::array<QLatin1StringView, kAnalysisSettingCount> kAnalysisSettingOptions {
    QLatin1StringView("--grid-factor"), QLatin1StringView("--life"),
    QLatin1StringView("--discount-rate"), QLatin1StringView("--escalation")};

// A setting of the analysis as given, checked as the analysis screen checks an entry (with "."
// as the decimal point); the usage error when it is refused.
std::variant<double, UsageError> analysisSetting(AnalysisSetting setting, QLatin1StringView option,
                                                 const QString &value)
{
    const auto checked = checkAnalysisSetting(setting, value, QLocale::c());
    if (const double *number = std::get_if<double>(&checked))
        return *number;
    const AnalysisSettingLimits limits = analysisSettingLimits(setting);
    return UsageError {
        QStringLiteral("%1 takes a %2 from %3 to %4, not \"%5\"")
            .arg(option)
            .arg(limits.wholeNumber ? QStringLiteral("whole number") : QStringLiteral("number"))
            .arg(numberText(limits.lowest), numberText(limits.highest), value)};
}

// In the order of the help text; --column is described in its prose.
constexpr OptionDefinition kBinLogOptions[] {
    {QLatin1StringView("--column"), 0, true, ""},
    {QLatin1StringView("--flow-max"), 0, true,
     "  --flow-max VALUE   the logged value that means 100 % flow (default 100); larger values\n"
     "                     count as 100 %, negative ones as 0 %, and both are reported\n"},
    {QLatin1StringView("--into"), 0, true,
     "  --into PROJECT.QRX also replaces the hours and the total (lines 12 and 13) of that\n"
     "                     project file, written safely as the program saves; the rest of the\n"
     "                     file stays byte for byte\n"},
    {kQuietName, 'q', false, "  -q, --quiet        no report of what was used of the log\n"},
    {QLatin1StringView("--day-first"), 0, false,
     "  --day-first, --month-first\n"
     "                     how dates with slashes are read (see above)\n"},
    {QLatin1StringView("--month-first"), 0, false, ""},
    {QLatin1StringView("--day-types"), 0, false,
     "  --day-types        day types from the log's calendar (weekdays, Saturdays, Sundays: each\n"
     "                     hour's mean flow to the nearest step, the 365 days shared out as the\n"
     "                     log has them) rather than one average day; printed one a line as\n"
     "                     --day-type takes them, and with --into written into the project as\n"
     "                     its day types, its hours and total showing their duty cycle\n"},
    {kVersion.longName, kVersion.shortName, false, ""},
    {kHelp.longName, kHelp.shortName, false, ""},
};

QString helpLines(std::span<const OptionDefinition> options)
{
    QString lines;
    for (const OptionDefinition &option : options)
        lines += QString::fromUtf8(option.help);
    return lines;
}

QList<OptionName> optionNames(std::span<const OptionDefinition> options)
{
    QList<OptionName> names;
    for (const OptionDefinition &option : options)
        names.push_back({QString(option.longName), QChar::fromLatin1(option.shortName)});
    return names;
}

// One option as given, under its long name.
struct GivenOption
{
    QLatin1StringView name;
    QString value; // of an option that takes one
};

// An argument that is not an option, or all arguments after "--".
struct Operand
{
    QString text;
};

// std::monostate: the "--" that ends the options, nothing to act on.
using Token = std::variant<std::monostate, GivenOption, Operand, UsageError>;

// Walks the arguments the way getopt_long does: "--name value", "--name=value", "-x value",
// "-xvalue", bundled letters ("-sq"), "--" ending the options and "-" alone an operand.
class ArgumentReader
{
public:
    ArgumentReader(const QStringList &arguments, std::span<const OptionDefinition> options,
                   QString commandName)
        : m_arguments(arguments), m_options(options), m_commandName(std::move(commandName))
    { }

    bool atEnd() const { return m_pending.isEmpty() && m_next >= m_arguments.size(); }

    Token next()
    {
        if (!m_pending.isEmpty())
            return shortOption();
        const QString argument = m_arguments.at(m_next++);
        if (m_optionsEnded || argument.size() < 2 || !argument.startsWith(u'-'))
            return Operand {argument};
        if (argument == QLatin1String("--")) {
            m_optionsEnded = true;
            return std::monostate {};
        }
        if (argument.startsWith(QLatin1String("--")))
            return longOption(argument);
        m_pending = argument.mid(1);
        return shortOption();
    }

private:
    Token longOption(const QString &argument)
    {
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals < 0 ? argument : argument.left(equals);
        const OptionDefinition *option
            = find([&](const OptionDefinition &o) { return o.longName == name; });
        if (!option)
            return unknown(argument);
        if (!option->takesValue) {
            if (equals >= 0)
                return UsageError {QStringLiteral("%1 takes no value").arg(name)};
            return GivenOption {option->longName, {}};
        }
        if (equals >= 0)
            return withValue(*option, name, argument.mid(equals + 1));
        if (m_next >= m_arguments.size())
            return UsageError {QStringLiteral("%1 needs a value").arg(name)};
        return withValue(*option, name, m_arguments.at(m_next++));
    }

    Token shortOption()
    {
        const QChar letter = m_pending.front();
        m_pending.remove(0, 1);
        const QString shown = QStringLiteral("-") + letter;
        const OptionDefinition *option = find(
            [&](const OptionDefinition &o) { return o.shortName != 0 && letter == o.shortName; });
        if (!option) {
            m_pending.clear();
            return unknown(shown);
        }
        if (!option->takesValue)
            return GivenOption {option->longName, {}};
        if (!m_pending.isEmpty())
            return withValue(*option, shown, std::exchange(m_pending, QString()));
        if (m_next >= m_arguments.size())
            return UsageError {QStringLiteral("%1 needs a value").arg(shown)};
        return withValue(*option, shown, m_arguments.at(m_next++));
    }

    static Token withValue(const OptionDefinition &option, const QString &shown,
                           const QString &value)
    {
        if (value.isEmpty())
            return UsageError {QStringLiteral("%1 needs a value that is not empty").arg(shown)};
        return GivenOption {option.longName, value};
    }

    template<typename Predicate> const OptionDefinition *find(Predicate predicate) const
    {
        const auto found = std::find_if(m_options.begin(), m_options.end(), predicate);
        return found == m_options.end() ? nullptr : &*found;
    }

    Token unknown(const QString &option) const
    {
        return UsageError {QStringLiteral("unknown option \"%1\"%2").arg(option, m_commandName)};
    }

    const QStringList &m_arguments;
    std::span<const OptionDefinition> m_options;
    QString m_commandName; // " for bin-log", or empty
    qsizetype m_next = 0;
    QString m_pending; // the letters of a short option group not yet read
    bool m_optionsEnded = false;
};

std::optional<OutputFormat> formatNamed(const QString &name)
{
    if (name == QLatin1String("text"))
        return OutputFormat::Text;
    if (name == QLatin1String("json"))
        return OutputFormat::Json;
    if (name == QLatin1String("csv"))
        return OutputFormat::Csv;
    return std::nullopt;
}

// Only a project is opened by the bytes of its name; every other file goes through Qt, which
// would quietly use another name.
std::optional<QString> nameNotUtf8(std::initializer_list<QString> names)
{
    for (const QString &name : names) {
        if (hasKeptBytes(name))
            return QStringLiteral("the file name \"%1\" is not UTF-8; only project files may "
                                  "have such names")
                .arg(shownFileName(name));
    }
    return std::nullopt;
}

// What the options of a batch cannot do together; nothing when they can.
std::optional<QString> conflictOf(const EvaluateOptions &options)
{
    const auto fromStandardInput = [](const QString &name) { return name == kStandardInputName; };
    const qsizetype projectsFromInput = std::count_if(
        options.projectFiles.begin(), options.projectFiles.end(), fromStandardInput);
    if (options.projectFiles.isEmpty() && options.filesFrom.isEmpty())
        return QStringLiteral("no project file given");
    if (projectsFromInput > 1 || (projectsFromInput > 0 && fromStandardInput(options.filesFrom)))
        return QStringLiteral("standard input holds one project or the list of --files-from, "
                              "once");
    if (options.nullSeparated && options.filesFrom.isEmpty())
        return QStringLiteral("--null is for the list of --files-from");
    if (!options.pdfPath.isEmpty()
        && (options.projectFiles.size() != 1 || !options.filesFrom.isEmpty()))
        return options.filesFrom.isEmpty()
            ? QStringLiteral("--pdf prints the report of exactly one project, not %1")
                  .arg(options.projectFiles.size())
            : QStringLiteral("--pdf prints the report of exactly one project, not a list");
    if (options.summary && options.format == OutputFormat::Csv && options.summaryPath.isEmpty()
        && options.outputPath.isEmpty())
        return QStringLiteral("--summary in csv is a table of its own: give it --summary-file "
                              "FILE, or the results --output FILE");
    if (!options.summaryPath.isEmpty() && options.summaryPath == options.outputPath)
        return QStringLiteral("--output and --summary-file need two different files");
    for (std::size_t i = 0; i < options.analysisSettings.size(); ++i) {
        if (options.analysisSettings[i] && !options.analysis)
            return QStringLiteral("%1 is a setting of --analysis").arg(kAnalysisSettingOptions[i]);
    }
    if (const std::optional<DayTypes> &dayTypes = options.dayTariff.dayTypes) {
        if (dayTypes->size() > static_cast<std::size_t>(kMaxDayTypes))
            return QStringLiteral("--day-type is given at most %1 times").arg(kMaxDayTypes);
        double days = 0;
        for (const DayType &dayType : *dayTypes)
            days += dayType.daysPerYear;
        if (days < 1 || days > kMaxOperationDays)
            return QStringLiteral("the days of the --day-type options add up to %1, not 1 to %2")
                .arg(numberText(days), numberText(kMaxOperationDays));
    }
    return nameNotUtf8({options.databasePath, options.outputPath, options.summaryPath,
                        options.pdfPath, options.filesFrom});
}

Command parseEvaluate(const QStringList &arguments)
{
    EvaluateOptions options;
    ArgumentReader reader(arguments, kEvaluateOptions, QString());
    while (!reader.atEnd()) {
        Token token = reader.next();
        if (auto *error = std::get_if<UsageError>(&token))
            return std::move(*error);
        if (auto *operand = std::get_if<Operand>(&token))
            options.projectFiles << operand->text;
        if (!std::holds_alternative<GivenOption>(token))
            continue;
        const auto &[name, value] = std::get<GivenOption>(token);
        if (name == kQuietName) {
            options.quiet = true;
        } else if (name == QLatin1String("--summary")) {
            options.summary = true;
        } else if (name == QLatin1String("--summary-file")) {
            options.summary = true;
            options.summaryPath = value;
        } else if (name == QLatin1String("--null")) {
            options.nullSeparated = true;
        } else if (name == QLatin1String("--analysis")) {
            options.analysis = true;
        } else if (const auto *setting = std::find(kAnalysisSettingOptions.begin(),
                                                   kAnalysisSettingOptions.end(), name);
                   setting != kAnalysisSettingOptions.end()) {
            const auto index = static_cast<std::size_t>(setting - kAnalysisSettingOptions.begin());
            auto checked = analysisSetting(static_cast<AnalysisSetting>(index), name, value);
            if (auto *error = std::get_if<UsageError>(&checked))
                return std::move(*error);
            options.analysisSettings[index] = std::get<double>(checked);
        } else if (const auto *plant = std::find(kPlantOptions.begin(), kPlantOptions.end(), name);
                   plant != kPlantOptions.end()) {
            const auto index = static_cast<std::size_t>(plant - kPlantOptions.begin());
            auto checked = plantSetting(kPlantParameterOrder[index], name, value);
            if (auto *error = std::get_if<UsageError>(&checked))
                return std::move(*error);
            options.plant[index] = std::get<double>(checked);
        } else if (name == kDayTypeOption) {
            auto dayType = dayTypeOption(value);
            if (auto *error = std::get_if<UsageError>(&dayType))
                return std::move(*error);
            if (!options.dayTariff.dayTypes)
                options.dayTariff.dayTypes.emplace();
            options.dayTariff.dayTypes->push_back(std::get<DayType>(std::move(dayType)));
        } else if (name == kHourPricesOption) {
            auto periods = hourPricesOption(value);
            if (auto *error = std::get_if<UsageError>(&periods))
                return std::move(*error);
            options.dayTariff.pricePeriods = std::get<std::vector<PricePeriod>>(std::move(periods));
        } else if (name == kDemandChargeOption) {
            auto charge = demandChargeOption(value);
            if (auto *error = std::get_if<UsageError>(&charge))
                return std::move(*error);
            options.dayTariff.demandCharge = std::get<DemandCharge>(charge);
        } else if (name == QLatin1String("--files-from")) {
            options.filesFrom = value;
        } else if (name == QLatin1String("--db")) {
            options.databasePath = value;
        } else if (name == QLatin1String("--language")) {
            options.language = value;
        } else if (name == QLatin1String("--output")) {
            options.outputPath = value;
        } else if (name == QLatin1String("--pdf")) {
            options.pdfPath = value;
        } else if (name == QLatin1String("--format")) {
            const auto format = formatNamed(value);
            if (!format)
                return UsageError {
                    QStringLiteral("--format takes text, json or csv, not \"%1\"").arg(value)};
            options.format = *format;
        }
    }
    if (const auto conflict = conflictOf(options))
        return UsageError {*conflict};
    return options;
}

Command parseBinLog(const QStringList &arguments)
{
    BinLogOptions options;
    ArgumentReader reader(arguments, kBinLogOptions, QStringLiteral(" for bin-log"));
    QStringList logs;
    while (!reader.atEnd()) {
        Token token = reader.next();
        if (auto *error = std::get_if<UsageError>(&token))
            return std::move(*error);
        if (auto *operand = std::get_if<Operand>(&token))
            logs << operand->text;
        if (!std::holds_alternative<GivenOption>(token))
            continue;
        const auto &[name, value] = std::get<GivenOption>(token);
        if (name == kQuietName) {
            options.quiet = true;
        } else if (name == QLatin1String("--column")) {
            options.column = value;
        } else if (name == QLatin1String("--into")) {
            options.intoProject = value;
        } else if (name == QLatin1String("--day-types")) {
            options.dayTypes = true;
        } else if (name == QLatin1String("--flow-max")) {
            bool ok = false;
            const double flowMax = value.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(flowMax) || flowMax <= 0)
                return UsageError {
                    QStringLiteral("--flow-max takes a number above 0, not \"%1\"").arg(value)};
            options.flowMax = flowMax;
        } else if (name == QLatin1String("--day-first") || name == QLatin1String("--month-first")) {
            const DateOrder order = name == QLatin1String("--day-first") ? DateOrder::DayFirst
                                                                         : DateOrder::MonthFirst;
            if (options.dateOrder != DateOrder::FromFile && options.dateOrder != order)
                return UsageError {QStringLiteral("--day-first and --month-first exclude each "
                                                  "other")};
            options.dateOrder = order;
        }
    }
    if (logs.size() != 1)
        return UsageError {
            logs.isEmpty() ? QStringLiteral("bin-log needs a log file")
                           : QStringLiteral("bin-log takes one log file, not %1").arg(logs.size())};
    options.logFile = logs.first();
    if (const auto refusal = nameNotUtf8({options.logFile, options.intoProject}))
        return UsageError {*refusal};
    return options;
}

// Help and version win wherever they stand before the end of the options, as the first of them.
std::optional<Command> informationRequest(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (argument == kHelp.longName || argument == QLatin1String("-h"))
            return HelpRequest {};
        if (argument == kVersion.longName || argument == QLatin1String("-V"))
            return VersionRequest {};
    }
    return std::nullopt;
}

} // namespace

Command parseArguments(const QStringList &arguments)
{
    if (auto request = informationRequest(arguments))
        return std::move(*request);
    if (!arguments.isEmpty() && arguments.first() == kBinLogCommand)
        return parseBinLog(arguments.mid(1));
    return parseEvaluate(arguments);
}

std::vector<PricePeriod> pricePeriodsOf(const std::array<double, kHoursInDay> &prices)
{
    std::vector<PricePeriod> periods;
    int from = 0;
    for (int hour = 1; hour <= kHoursInDay; ++hour) {
        if (hour == kHoursInDay
            || prices[static_cast<std::size_t>(hour)] != prices[static_cast<std::size_t>(from)]) {
            periods.push_back(
                {.hours = {from, hour}, .pricePerKWh = prices[static_cast<std::size_t>(from)]});
            from = hour;
        }
    }
    return periods;
}

QString helpText()
{
    return QStringLiteral(R"(Usage: zorvane-calc [options] PROJECT...
       zorvane-calc [options] --files-from LIST [PROJECT...]
       zorvane-calc bin-log LOG.csv [--column NAME] [--flow-max VALUE] [--into PROJECT.QRX]
                            [--day-first | --month-first] [--day-types]

Evaluates Zorvane Calculator project files (*.QRX, *.Txt) exactly as loading each one and
pressing "Calculate Saving" in the program would, with the program's database, checks and
calculation. For every project it prints the eight result texts under the names of the
results screen's labels:
  lblDriveDailycostValue  lblAltDailycostValue  lblDriveYearlycostValue  lblAltYearlycostValue
  LblDailySavingValue  LblYearlySavingValue  LblPaybackDaysValue  LblPaybackYearsValue
or, when the program would refuse the project, the warning it would show. Money is written
in the regional number format of the environment (LC_ALL, LC_NUMERIC, LANG), as the program
shows it. A PROJECT "-" is one project read from standard input.

Options:
)") + helpLines(kEvaluateOptions)
        + QStringLiteral(
               R"(
Where the summary goes: to --summary-file FILE when given; else, when the results go to
--output FILE, to standard output on its own; else after the results: in text a last block,
in json the last line. In csv it is a table of its own and is never appended to the
results: give it --summary-file, or the results --output.

Formats:
  text  a block per project: its file, then the eight names and texts (or "warning" and the
        warning's text).
  json  one JSON object per line and project, with
          "file"          the name as given
          the eight names the texts as shown, null when the project was refused
          "warning"       only for a refused or unreadable project: the warning's text
          "status"        "evaluated", "refused" (a check refused it) or "unreadable"
          "currency", "powerUnits"  as the project file holds them; null when unreadable
          "values"        the eight figures as JSON numbers, whatever the locale:
                          driveDailyCost, presentDailyCost, driveYearlyCost,
                          presentYearlyCost, dailySaving, yearlySaving (money, rounded to
                          the cent as shown), paybackDays, paybackYears; null where the
                          text is N/A or ERR, or the project was not evaluated
          "analysis"      with --analysis (null when not evaluated), numbers or null where
                          the analysis shows N/A or ERR: presentDailyEnergyKWh,
                          driveDailyEnergyKWh, yearlyEnergySavedKWh, energySavedPercent,
                          co2SavedTonnesPerYear, npv, irrPercent, discountedPaybackYears,
                          lifetimeNetSaving (money to the cent), "methods" [{"method",
                          "yearlySaving", "paybackYears", "npv"}] and "sensitivity"
                          [{"factor", "low", "high", "npvLow", "npvHigh"}], largest
                          swing first; "factor" is "yearlySaving" (low and high are
                          0.8 and 1.2 of it: energy rate, load power and days scale it
                          alike), "netInvestment" (0.8, 1.2), "discountRate" and
                          "escalation" (the rates in % used, 2 points down and up),
                          "serviceLife" (the years, 5 down and up) or "dutyCycle" (-1,
                          +1: every step's hours one flow step down, up; with day
                          types every hour of each day type), and on the
                          plant model "staticHead" (the static head in %, 10 points
                          down and up); the limits of the settings hold. IRR has no
                          upper limit
          "hoursPerFlowStep"  the 11 hours per day at 0 %, 10 %, ..., 100 % flow the
                          calculation used (with day types their exact duty cycle); null
                          when unreadable
          "tariff"        only where the project (or --hour-prices, --demand-charge) has
                          prices or a demand charge and was evaluated: "presentEnergyCost",
                          "driveEnergyCost" (a year's energy at the hours' prices),
                          "presentPeakKW", "drivePeakKW" (the highest power in the demand
                          hours) and "yearlyDemandSaving" (below 0 a penalty); the eight
                          values then include the demand charge
          "plant"         only where the project's plant model is on (its own plant line,
                          or the options of the plant model): "inverterCurve",
                          "presentCurve" (input in % of the load power), "speedPercent"
                          and "unitsRunning" (of the inverter side), each 11 numbers for
                          0 %, 10 %, ..., 100 % flow
        The summary is one last object {"summary": {"evaluated", "refused", "currencies":
        [{"currency", "evaluated", "leftOut", "dailySaving", "yearlySaving",
        "netInvestment" (numbers, null when beyond every number), "paybackDays",
        "paybackYears" (texts as shown)}]}}; with --analysis also "analysed",
        "analysisLeftOut", "yearlyEnergySavedKWh", "co2SavedTonnesPerYear" and per currency
        "npv".
  csv   a header row, then one row per project (RFC 4180 quoting, UTF-8) with the columns
          file, the eight names (the texts as shown), warning, status, currency, powerUnits,
          driveDailyCost, presentDailyCost, driveYearlyCost, presentYearlyCost, dailySaving,
          yearlySaving, paybackDays, paybackYears
        the last eight plain numbers with "." as the decimal point, empty where json has null;
        with --analysis then the nine scalar figures of json's "analysis", by the same names;
        with an option of the plant model then inverterCurve0 to inverterCurve10,
        presentCurve0 to presentCurve10, speedPercent0 to speedPercent10 and unitsRunning0 to
        unitsRunning10, as json's "plant"; with --hour-prices or --demand-charge then
        presentEnergyCost, driveEnergyCost, presentPeakKW, drivePeakKW and
        yearlyDemandSaving, as json's "tariff".
        The summary table: currency, evaluated, refused, left_out, daily_saving,
        yearly_saving, net_investment, payback_days, payback_years (with --analysis also
        npv, analysed, analysis_left_out, yearly_energy_saved_kwh,
        co2_saved_tonnes_per_year); a row "all" with the counts and plant totals, then one
        row per currency.
A figure beyond every number (an inverter cost of 1e309) is ERR, as the program shows it.

Results go to standard output, messages to standard error; a project file that cannot be
read is reported on both. A run of more than about a second shows a project counter on
standard error when that is a terminal.

bin-log turns logged data into the daily duty cycle for the hour boxes. LOG.csv is UTF-8
text with a header row; fields are separated by commas, semicolons or tabs (whichever the
header uses) and may be quoted. The timestamp column is the first column holding a
date-time, written
  as ISO 8601: 2024-03-01T08:15:00, a blank instead of the T, seconds and fractions
    optional, a date alone meaning midnight, Z or +hh:mm at the end taken into account;
  day first with dots: 01.03.2024 08:15 (or 1.3.2024 8:15, seconds optional);
  with slashes: 01/03/2024 08:15, read day first with --day-first, month first with
    --month-first, or else in the one order that all the log's dates allow (a log whose
    dates fit both orders is refused);
times without an offset are read as they stand (no daylight-saving shifts). The value
column is --column NAME, or else the first other column holding a number. Both are found in
the first row that has them. Numbers use a "." as the decimal point; in a log separated by
semicolons or tabs a "," may stand in its place (12,5). No digit grouping. The log is read
as a stream; a line longer than 64 KiB means the input is not a log.
)") + helpLines(kBinLogOptions)
        + QStringLiteral(
               R"(Each sample stands for the time until the next one; the last sample for the typical
(median) interval. A gap longer than 3 typical intervals counts as 3 and is reported.
Each sample goes to the nearest flow level 0 %, 10 %, ..., 100 % (halfway goes up); the
shares of time are scaled to 24 hours and rounded to two decimals, the rounding remainder
going to the largest level, so the eleven hours add up to exactly 24. They are printed one
level a line ("50%<tab>3.5"); what was used of the log goes to standard error. Rows that
cannot be used (missing fields, no date-time, no number, a time not after the row before,
more fields than the header) are counted and reported, the first five with their line
numbers and reasons; a log without two usable samples is an error.

Exit status: 0 every project evaluated (or the log binned), 1 a project refused by a check
or unreadable (the others are still evaluated and printed), an unusable log, or a result or
file that could not be written, 2 a wrong command line, a LIST that cannot be opened or a
database that cannot be used.

Examples:
  zorvane-calc --summary projects/*.QRX
  zorvane-calc -f csv -l Deutsch pump.QRX fan.QRX > results.csv
  find projects -name '*.QRX' -print0 | zorvane-calc -f csv -0 -T - -o results.csv -s
  zorvane-calc -f json -q projects/*.QRX | jq -s 'map(.values.yearlySaving // 0) | add'
  zorvane-calc -a --life 20 --discount-rate 7 -f json pump.QRX
  zorvane-calc --pdf report.pdf pump.QRX
  zorvane-calc bin-log flow-log.csv --column "Flow m3/h" --flow-max 250 --into pump.QRX
)");
}

QList<OptionName> evaluateOptionNames()
{
    return optionNames(kEvaluateOptions);
}

QList<OptionName> binLogOptionNames()
{
    return optionNames(kBinLogOptions);
}

QString versionLine()
{
    return QStringLiteral("zorvane-calc " ZORVANE_VERSION_TEXT "\n");
}

} // namespace zorvane::cli
