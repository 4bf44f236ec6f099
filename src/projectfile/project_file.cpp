#include "project_file.h"

#include "windows1252.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zorvane {

namespace {

// Keys are the label's name blank-padded to this width, then ": ".
constexpr qsizetype kKeyNameWidth = 19;
constexpr char kQuote = '"';
constexpr char kSeparator = ',';
constexpr char kUnencodableByte = '?';
constexpr int kFirstMethodIndex = 1;
constexpr int kLastMethodIndex = 7;

// One line of the file for each field, in this order.
constexpr std::array<ProjectField, kProjectFileLines> kLines = {
    ProjectField::ProjectName,  ProjectField::ProjectEngineer, ProjectField::ProjectDate,
    ProjectField::PowerUnits,   ProjectField::CurrencyUnits,   ProjectField::EnergyRate,
    ProjectField::LoadPower,    ProjectField::FlowControl,     ProjectField::Operation,
    ProjectField::InverterCost, ProjectField::UtilityRebate,   ProjectField::HourEntry,
    ProjectField::TotalHours,
};

// Every text of a project in file order, its day types' names last; the method's list index and
// the numbers of the day types and the tariff are the only other values.
std::vector<ProjectText> textsInFileOrder(const ProjectRecord &project)
{
    std::vector<ProjectText> texts;
    for (const ProjectField field : kLines) {
        if (field == ProjectField::HourEntry) {
            for (int i = 0; i < kFlowLevels; ++i)
                texts.push_back({field, i});
        } else {
            texts.push_back({field, 0});
        }
    }
    for (std::size_t i = 0; i < project.dayTypes.size(); ++i)
        texts.push_back({ProjectField::DayTypeName, static_cast<int>(i)});
    return texts;
}

// Record is ProjectRecord or const ProjectRecord.
template<typename Record> auto &textOf(Record &project, const ProjectText &where)
{
    switch (where.field) {
    case ProjectField::ProjectName:
        return project.projectName;
    case ProjectField::ProjectEngineer:
        return project.projectEngineer;
    case ProjectField::ProjectDate:
        return project.projectDate;
    case ProjectField::PowerUnits:
        return project.powerUnits;
    case ProjectField::CurrencyUnits:
        return project.currencyUnits;
    case ProjectField::EnergyRate:
        return project.energyRate;
    case ProjectField::LoadPower:
        return project.loadPower;
    case ProjectField::FlowControl:
        return project.flowControlText;
    case ProjectField::Operation:
        return project.operation;
    case ProjectField::InverterCost:
        return project.inverterCost;
    case ProjectField::UtilityRebate:
        return project.utilityRebate;
    case ProjectField::HourEntry:
        return project.hourEntries.at(static_cast<std::size_t>(where.hourIndex));
    case ProjectField::DayTypeName:
        return project.dayTypes.at(static_cast<std::size_t>(where.hourIndex)).name;
    case ProjectField::TotalHours:
        break;
    }
    return project.totalHours;
}

// Calls visit(codePoint, text of that character) for each character of text until visit returns
// false; a lone surrogate counts as a character of its own, which no byte can hold.
template<typename Visit> void eachCodePoint(const QString &text, Visit visit)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            if (!visit(QChar::surrogateToUcs4(c, text.at(i + 1)), text.mid(i, 2)))
                return;
            ++i;
        } else if (!visit(char32_t(c.unicode()), QString(c))) {
            return;
        }
    }
}

void appendQuoted(QByteArray &out, const QString &text)
{
    out += kQuote;
    eachCodePoint(text, [&out](char32_t codePoint, const QString &) {
        out += encodeWindows1252(codePoint).value_or(kUnencodableByte);
        return true;
    });
    out += kQuote;
}

QString keyOf(ProjectField field)
{
    return labelNameOf(field).leftJustified(kKeyNameWidth, u' ') + QStringLiteral(": ");
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

struct Field
{
    QByteArrayView bytes;
    bool quoted = false;
};

// Splits data into fields: a comma and a line end (CR LF, CR or LF) both end a field.
class FieldReader
{
public:
    explicit FieldReader(QByteArrayView data) : m_data(data) { }

    std::optional<Field> next()
    {
        while (m_pos < m_data.size() && isBlank(m_data[m_pos]))
            ++m_pos;
        if (m_pos >= m_data.size())
            return std::nullopt;

        Field field;
        if (m_data[m_pos] == kQuote) {
            // The text runs to the next double quote (to the end when there is none); whatever
            // stands between the closing quote and the separator is dropped.
            const qsizetype start = m_pos + 1;
            qsizetype end = m_data.indexOf(kQuote, start);
            if (end < 0)
                end = m_data.size();
            field = {m_data.sliced(start, end - start), true};
            m_pos = std::min(end + 1, m_data.size());
            while (m_pos < m_data.size() && !isSeparator(m_data[m_pos]))
                ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_data.size() && !isSeparator(m_data[m_pos]))
                ++m_pos;
            qsizetype end = m_pos;
            while (end > start && isBlank(m_data[end - 1]))
                --end;
            field = {m_data.sliced(start, end - start), false};
        }
        skipSeparator();
        ++m_fieldsRead;
        return field;
    }

    int fieldsRead() const { return m_fieldsRead; }
    qsizetype position() const { return m_pos; }

private:
    static bool isSeparator(char c) { return c == kSeparator || isLineEnd(c); }

    void skipSeparator()
    {
        if (m_pos >= m_data.size())
            return;
        const bool carriageReturn = m_data[m_pos] == '\r';
        ++m_pos;
        if (carriageReturn && m_pos < m_data.size() && m_data[m_pos] == '\n')
            ++m_pos;
    }

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    int m_fieldsRead = 0;
};

// A bare whole number from 1 to 7 chooses that method; anything else (a quoted text, a fraction,
// another number) the blank item.
int methodIndexOf(const Field &field)
{
    if (field.quoted)
        return 0;
    QByteArrayView digits = field.bytes;
    if (!digits.isEmpty() && (digits.front() == '+' || digits.front() == '-'))
        digits = digits.sliced(1);
    if (digits.isEmpty())
        return 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
    }
    bool ok = false;
    const int index = field.bytes.toByteArray().toInt(&ok);
    return (ok && index >= kFirstMethodIndex && index <= kLastMethodIndex) ? index : 0;
}

} // namespace

QString labelNameOf(ProjectField field)
{
    switch (field) {
    case ProjectField::ProjectName:
        return QStringLiteral("LblProjectName");
    case ProjectField::ProjectEngineer:
        return QStringLiteral("LblProjectEngineer");
    case ProjectField::ProjectDate:
        return QStringLiteral("LblProjectDate");
    case ProjectField::PowerUnits:
        return QStringLiteral("LblPowerUnits");
    case ProjectField::CurrencyUnits:
        return QStringLiteral("LblCurrancyUnits");
    case ProjectField::EnergyRate:
        return QStringLiteral("LblEnergyRate");
    case ProjectField::LoadPower:
        return QStringLiteral("LblLoadPower");
    case ProjectField::FlowControl:
        return QStringLiteral("LblFlowControl");
    case ProjectField::Operation:
        return QStringLiteral("LblOperation");
    case ProjectField::InverterCost:
        return QStringLiteral("LblInverterCost");
    case ProjectField::UtilityRebate:
        return QStringLiteral("LblUtilityRebate");
    case ProjectField::HourEntry:
        return QStringLiteral("LblFlow");
    case ProjectField::DayTypeName:
        return QString::fromLatin1(kDayTypeLineKey);
    case ProjectField::TotalHours:
        break;
    }
    return QStringLiteral("LblTotalHours");
}

namespace {

QString plantFigureText(double value)
{
    // The shortest text that reads back as the same number, without an exponent, which the line
    // does not take: 0.5, 125, 2.7, 0.0000001.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

void appendKey(QByteArray &out, const char *keyName)
{
    appendQuoted(out,
                 QString::fromLatin1(keyName).leftJustified(kKeyNameWidth, u' ')
                     + QStringLiteral(": "));
}

void appendPlantLine(QByteArray &out, const PlantParameters &plant)
{
    appendKey(out, kPlantLineKey);
    for (const PlantParameter parameter : kPlantParameterOrder) {
        out += kSeparator;
        appendQuoted(out, plantFigureText(plantValue(plant, parameter)));
    }
    out += "\r\n";
}

// A number of the day-type and tariff lines: the shortest text that reads back as exactly the
// same number (260, 0.3, 100.625).
QString exactNumberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void appendQuotedFields(QByteArray &out, std::initializer_list<QString> texts)
{
    for (const QString &text : texts) {
        out += kSeparator;
        appendQuoted(out, text);
    }
}

void appendDayTariffLines(QByteArray &out, const ProjectRecord &project)
{
    for (const DayType &dayType : project.dayTypes) {
        appendKey(out, kDayTypeLineKey);
        appendQuotedFields(out, {dayType.name, exactNumberText(dayType.daysPerYear)});
        for (const int step : dayType.flowSteps)
            appendQuotedFields(out, {QString::number(step * kPercentPerFlowStep)});
        out += "\r\n";
    }
    for (const PricePeriod &period : project.tariff.pricePeriods) {
        appendKey(out, kPricePeriodLineKey);
        appendQuotedFields(out,
                           {QString::number(period.hours.fromHour),
                            QString::number(period.hours.toHour),
                            exactNumberText(period.pricePerKWh)});
        out += "\r\n";
    }
    if (const std::optional<DemandCharge> &charge = project.tariff.demandCharge) {
        appendKey(out, kDemandChargeLineKey);
        appendQuotedFields(out,
                           {exactNumberText(charge->chargePerKWMonth),
                            QString::number(charge->hours.fromHour),
                            QString::number(charge->hours.toHour)});
        out += "\r\n";
    }
}

// The byte offset just past the 37th field (and its line end), or nothing for a short file.
std::optional<qsizetype> endOfProjectFields(QByteArrayView data)
{
    FieldReader reader(data);
    for (int i = 0; i < kProjectFileFields; ++i) {
        if (!reader.next())
            return std::nullopt;
    }
    return reader.position();
}

// Whether a line's key names the line keyName: with or without the padding and the colon, in any
// letter case, so that a hand-edited key still finds its line checked.
bool isKey(const QString &key, const char *keyName)
{
    QString name = key.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed().compare(QLatin1String(keyName), Qt::CaseInsensitive) == 0;
}

// Calls visit(line number, fields of the line) for every line after the 37th field until visit
// returns false. Line numbers count every line end before the line (CR LF, CR or LF), as the
// reader does, from 1.
template<typename Visit> void eachLineAfterProjectFields(QByteArrayView data, Visit visit)
{
    const std::optional<qsizetype> end = endOfProjectFields(data);
    if (!end)
        return;
    int lineNumber = 1;
    for (qsizetype i = 0; i < *end; ++i) {
        if (data[i] == '\n' || (data[i] == '\r' && (i + 1 >= data.size() || data[i + 1] != '\n')))
            ++lineNumber;
    }
    qsizetype pos = *end;
    while (pos < data.size()) {
        qsizetype lineEnd = pos;
        while (lineEnd < data.size() && !isLineEnd(data[lineEnd]))
            ++lineEnd;
        FieldReader reader(data.sliced(pos, lineEnd - pos));
        QList<Field> fields;
        while (const std::optional<Field> field = reader.next())
            fields.append(*field);
        if (!visit(lineNumber, fields))
            return;
        // Past the line end: CR LF, CR or LF.
        pos = lineEnd;
        if (pos < data.size() && data[pos] == '\r')
            ++pos;
        if (pos < data.size() && data[pos] == '\n')
            ++pos;
        ++lineNumber;
    }
}

// A number of a day-type or tariff line: a plain finite number ("260", "0.3", "1e-3"), blanks
// around it allowed.
std::optional<double> plainNumber(const Field &field)
{
    bool ok = false;
    const double value = field.bytes.toByteArray().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A whole number from lowest to highest.
std::optional<int> wholeNumber(const Field &field, int lowest, int highest)
{
    const std::optional<double> value = plainNumber(field);
    if (!value || *value != std::floor(*value) || *value < lowest || *value > highest)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<DayType> dayTypeFromFields(const QList<Field> &fields)
{
    if (fields.size() != kDayTypeLineFields)
        return std::nullopt;
    DayType dayType;
    dayType.name = decodeWindows1252(fields[1].bytes);
    const std::optional<double> days = plainNumber(fields[2]);
    if (!days)
        return std::nullopt;
    dayType.daysPerYear = *days;
    for (int hour = 0; hour < kHoursInDay; ++hour) {
        const std::optional<int> percent
            = wholeNumber(fields[3 + hour], 0, kTopFlowStep * kPercentPerFlowStep);
        if (!percent || *percent % kPercentPerFlowStep != 0)
            return std::nullopt;
        dayType.flowSteps[static_cast<std::size_t>(hour)] = *percent / kPercentPerFlowStep;
    }
    return dayType;
}

std::optional<HourSpan> hourSpanFromFields(const Field &from, const Field &to)
{
    const std::optional<int> fromHour = wholeNumber(from, 0, kHoursInDay - 1);
    const std::optional<int> toHour = wholeNumber(to, 1, kHoursInDay);
    if (!fromHour || !toHour)
        return std::nullopt;
    return HourSpan {*fromHour, *toHour};
}

std::optional<PricePeriod> pricePeriodFromFields(const QList<Field> &fields)
{
    if (fields.size() != kPricePeriodLineFields)
        return std::nullopt;
    const std::optional<HourSpan> hours = hourSpanFromFields(fields[1], fields[2]);
    const std::optional<double> price = plainNumber(fields[3]);
    if (!hours || !price)
        return std::nullopt;
    return PricePeriod {*hours, *price};
}

std::optional<DemandCharge> demandChargeFromFields(const QList<Field> &fields)
{
    if (fields.size() != kDemandChargeLineFields)
        return std::nullopt;
    const std::optional<double> charge = plainNumber(fields[1]);
    const std::optional<HourSpan> hours = hourSpanFromFields(fields[2], fields[3]);
    if (!charge || !hours)
        return std::nullopt;
    return DemandCharge {*charge, *hours};
}

std::optional<PlantParameters> plantFromFields(const QList<Field> &fields)
{
    if (fields.size() != kPlantLineFields)
        return std::nullopt;
    PlantParameters plant;
    for (std::size_t i = 0; i < kPlantParameterOrder.size(); ++i) {
        const PlantParameter parameter = kPlantParameterOrder[i];
        const PlantTextCheck check
            = checkPlantText(parameter, decodeWindows1252(fields[qsizetype(i) + 1].bytes));
        if (check.refusal)
            return std::nullopt;
        setPlantValue(plant, parameter, check.value);
    }
    return plant;
}

} // namespace

PlantLineRead readPlantLine(QByteArrayView data)
{
    PlantLineRead read;
    bool plantLineSeen = false;
    eachLineAfterProjectFields(data, [&](int lineNumber, const QList<Field> &fields) {
        if (fields.isEmpty() || !isKey(decodeWindows1252(fields.front().bytes), kPlantLineKey))
            return true;
        std::optional<PlantParameters> plant = plantFromFields(fields);
        if (!plant || plantLineSeen) {
            // A damaged line, or a second one that leaves it open which was meant: the project
            // stays on the database's curves.
            read = PlantLineRead {std::nullopt, lineNumber};
            return false;
        }
        plantLineSeen = true;
        read.plant = plant;
        return true;
    });
    return read;
}

DayTariffLinesRead readDayTariffLines(QByteArrayView data)
{
    DayTariffLinesRead read;
    // The line each day type and price period came from, to name the one a check refuses.
    std::vector<int> dayTypeLines;
    std::vector<int> periodLines;
    int demandLine = 0;
    std::optional<int> damaged;
    eachLineAfterProjectFields(data, [&](int lineNumber, const QList<Field> &fields) {
        if (fields.isEmpty())
            return true;
        const QString key = decodeWindows1252(fields.front().bytes);
        bool taken = true;
        if (isKey(key, kDayTypeLineKey)) {
            const std::optional<DayType> dayType = dayTypeFromFields(fields);
            taken = dayType.has_value();
            if (taken) {
                read.dayTypes.push_back(*dayType);
                dayTypeLines.push_back(lineNumber);
            }
        } else if (isKey(key, kPricePeriodLineKey)) {
            const std::optional<PricePeriod> period = pricePeriodFromFields(fields);
            taken = period.has_value();
            if (taken) {
                read.tariff.pricePeriods.push_back(*period);
                periodLines.push_back(lineNumber);
            }
        } else if (isKey(key, kDemandChargeLineKey)) {
            const std::optional<DemandCharge> charge = demandChargeFromFields(fields);
            // A second demand charge leaves it open which was meant.
            taken = charge.has_value() && !read.tariff.demandCharge;
            if (taken) {
                read.tariff.demandCharge = charge;
                demandLine = lineNumber;
            }
        }
        if (!taken)
            damaged = lineNumber;
        return taken;
    });

    // Lines that read well may still not go together: a fifth day type, days beyond a year,
    // periods that overlap. The line to blame is the one the check points at; for the days of
    // all day types together, the last day type's.
    if (!damaged && !read.dayTypes.empty()) {
        if (const auto problem = checkDayTypes(read.dayTypes)) {
            const bool oneDayType = problem->dayType >= 0;
            damaged = oneDayType ? dayTypeLines[static_cast<std::size_t>(problem->dayType)]
                : problem->reason == DayTypeRefusal::TooManyDayTypes
                ? dayTypeLines[static_cast<std::size_t>(kMaxDayTypes)]
                : dayTypeLines.back();
        }
    }
    if (!damaged) {
        if (const auto problem = checkTariff(read.tariff))
            damaged = problem->index >= 0 ? periodLines[static_cast<std::size_t>(problem->index)]
                                          : demandLine;
    }
    if (damaged)
        return DayTariffLinesRead {{}, {}, damaged};
    return read;
}

QByteArray writeProjectFile(const ProjectRecord &project)
{
    QByteArray out;
    for (const ProjectField field : kLines) {
        appendQuoted(out, keyOf(field));
        if (field == ProjectField::HourEntry) {
            for (const QString &hours : project.hourEntries) {
                out += kSeparator;
                appendQuoted(out, hours);
            }
        } else {
            out += kSeparator;
            appendQuoted(out, textOf(project, {field, 0}));
        }
        if (field == ProjectField::FlowControl) {
            out += kSeparator;
            out += QByteArray::number(project.flowControlIndex);
        }
        out += "\r\n";
    }
    if (project.plant)
        appendPlantLine(out, *project.plant);
    appendDayTariffLines(out, project);
    return out;
}

std::optional<UnencodableCharacter> findUnencodableCharacter(const ProjectRecord &project)
{
    for (const ProjectText &where : textsInFileOrder(project)) {
        QString found;
        eachCodePoint(textOf(project, where), [&found](char32_t codePoint, const QString &text) {
            if (encodeWindows1252(codePoint))
                return true;
            found = text;
            return false;
        });
        if (!found.isEmpty())
            return UnencodableCharacter {where, found};
    }
    return std::nullopt;
}

std::optional<ProjectText> findDoubleQuote(const ProjectRecord &project)
{
    for (const ProjectText &where : textsInFileOrder(project)) {
        if (textOf(project, where).contains(QLatin1Char(kQuote)))
            return where;
    }
    return std::nullopt;
}

std::variant<ProjectRecord, ProjectFileError> readProjectFile(QByteArrayView data)
{
    FieldReader reader(data);
    ProjectRecord project;
    bool ended = false;
    auto take = [&reader, &ended]() -> Field {
        std::optional<Field> field = reader.next();
        if (!field)
            ended = true;
        return field.value_or(Field {});
    };
    auto takeText = [&take]() { return decodeWindows1252(take().bytes); };

    for (const ProjectField field : kLines) {
        take(); // the key
        if (field == ProjectField::HourEntry) {
            for (QString &hours : project.hourEntries)
                hours = takeText();
        } else {
            textOf(project, {field, 0}) = takeText();
        }
        if (field == ProjectField::FlowControl)
            project.flowControlIndex = methodIndexOf(take());
        if (ended) {
            return ProjectFileError {reader.fieldsRead(),
                                     QStringLiteral("the file ended before all %1 fields were read")
                                         .arg(kProjectFileFields)};
        }
    }
    return project;
}

std::optional<ProjectField> checkListTexts(const ProjectRecord &project,
                                           const QStringList &powerUnitItems,
                                           const QStringList &currencyItems)
{
    if (!powerUnitItems.contains(project.powerUnits, Qt::CaseSensitive))
        return ProjectField::PowerUnits;
    if (!currencyItems.contains(project.currencyUnits, Qt::CaseSensitive))
        return ProjectField::CurrencyUnits;
    return std::nullopt;
}

namespace {

// A Windows-1252 project never holds a zero byte; in UTF-16 every other byte of Latin text is
// zero. A quarter of the bytes at one parity leaves room for text in other scripts.
bool looksLikeUtf16(QByteArrayView data)
{
    if (!data.contains('\0'))
        return false; // the usual case, found by one fast search
    qsizetype zeros[2] = {0, 0};
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] == '\0')
            ++zeros[i % 2];
    }
    const qsizetype quarter = data.size() / 2 / 4;
    return zeros[0] > quarter || zeros[1] > quarter;
}

// Whether every byte above 7F belongs to a well-formed UTF-8 sequence, there is at least one, and
// each one stands for a character that Windows-1252 could have held as a single byte. Real
// Windows-1252 text almost never pairs up like that ("Ã©" for "é").
bool looksLikeUtf8(QByteArrayView data)
{
    bool anySequence = false;
    qsizetype i = 0;
    while (i < data.size()) {
        const auto lead = static_cast<unsigned char>(data[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t codePoint = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0F;
        } else {
            return false; // a stray continuation byte, or beyond what Windows-1252 needs
        }
        if (i + length > data.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(data[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (codePoint < 0x80 || (length == 3 && codePoint < 0x800) || !encodeWindows1252(codePoint))
            return false;
        anySequence = true;
        i += length;
    }
    return anySequence;
}

} // namespace

std::optional<QString> foreignTextEncoding(QByteArrayView data)
{
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF") || looksLikeUtf16(data))
        return QStringLiteral("UTF-16");
    // Behind a UTF-8 byte-order mark, plain ASCII reads the same in both encodings (the mark
    // itself lands in the first key, which loading drops); anything beyond ASCII does not.
    const QByteArrayView utf8Mark("\xEF\xBB\xBF");
    if (data.startsWith(utf8Mark)) {
        const QByteArrayView rest = data.sliced(utf8Mark.size());
        if (std::any_of(rest.begin(), rest.end(), [](char c) { return (c & 0x80) != 0; }))
            return QStringLiteral("UTF-8");
    } else if (looksLikeUtf8(data)) {
        return QStringLiteral("UTF-8");
    }
    return std::nullopt;
}

} // namespace zorvane
