#include "batch_context.h"

#include "entry/curve_reader.h"
#include "entry/flow_control_method.h"
#include "localisation/settings.h"
#include "localisation/settings_storage.h"
#include "store/database.h"
#include "store/record_set.h"

#include <QDir>

#include <charconv>
#include <system_error>

namespace zorvane::cli {

namespace {

const QString kLanguagesTable = QStringLiteral("Languages");
const QString kTranslationTable = QStringLiteral("Translation_Table");
const QString kFlowDataTable = QStringLiteral("Flow_Data_Table");

QStringList languageNames(Database &database)
{
    QStringList names;
    if (auto languages = RecordSet::open(database, kLanguagesTable)) {
        for (; !languages->atEnd(); languages->moveNext())
            names << languages->field(QStringLiteral("Language"));
    }
    return names;
}

RememberedSettings rememberedSettings(Database &database)
{
    // An installed, read-only database keeps the user's choices in their own settings file.
    auto settings = SettingsStorage::open(database, userSettingsFilePath());
    if (auto *storage = std::get_if<std::unique_ptr<SettingsStorage>>(&settings))
        return readSettings((*storage)->rows());
    return {};
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

std::variant<BatchContext, ContextError> BatchContext::open(const QString &databasePath,
                                                            const std::optional<QString> &language)
{
    Database database;
    if (const auto error = database.open(databasePath))
        return ContextError {*error};
    QString error;
    const auto translation = RecordSet::open(database, kTranslationTable, &error);
    if (!translation)
        return ContextError {error};
    const auto flowData = RecordSet::open(database, kFlowDataTable, &error);
    if (!flowData)
        return ContextError {error};
    for (const QString &column : flowControlColumns()) {
        if (!flowData->hasColumn(column))
            return ContextError {QStringLiteral("The table \"%1\" of the database \"%2\" has no "
                                                "column \"%3\".")
                                     .arg(kFlowDataTable, shownPath(databasePath), column)};
    }

    BatchContext context;
    const RememberedSettings remembered = rememberedSettings(database);
    context.m_analysisSettings = analysisSettingsFromStored(remembered.analysis);
    const QStringList languages = languageNames(database);
    if (language) {
        if (!translation->hasColumn(*language))
            return ContextError {
                QStringLiteral("The database \"%1\" has no language \"%2\"; its languages are "
                               "%3.")
                    .arg(shownPath(databasePath), *language,
                         (languages.isEmpty() ? translation->columns() : languages)
                             .join(QStringLiteral(", ")))};
        context.m_language = *language;
    } else {
        context.m_language = languageColumn(*translation, remembered.language, languages);
    }
    context.m_translationRows = readTranslationRows(*translation, context.m_language);
    context.m_texts = ProgramTexts::read(*translation, context.m_language);
    const auto caption = [&context](QStringView control) {
        return context.screenText(ScreenId::DataInput, control);
    };
    context.m_captions
        = {caption(u"LblEnergyRate"), caption(u"LblLoadPower"),    caption(u"LblFlowControl"),
           caption(u"LblOperation"),  caption(u"LblInverterCost"), caption(u"LblTotalHours")};
    context.m_inverterTraceName = context.m_translationRows.value(kInverterNameRow - 1);

    // The curve rows each method's calculation walks, read through the same binding a method
    // choice makes.
    CurveReader reader(*flowData);
    for (int listIndex = 1; listIndex <= kPresentMethodCount; ++listIndex) {
        reader.bind(listIndex);
        std::vector<CurveRow> &curve = context.m_curves[static_cast<std::size_t>(listIndex)];
        for (reader.moveFirst(); !reader.atEnd() && curve.size() < std::size_t(kFlowLevels);
             reader.moveNext())
            curve.push_back({reader.driveValue(), reader.alternateValue()});
    }
    return context;
}

QString BatchContext::screenText(ScreenId screen, QStringView control) const
{
    for (const RowTarget &target : translationRowMap()) {
        if (target.screen == screen && QStringView(target.control) == control)
            return m_translationRows.value(target.row - 1);
    }
    return {};
}

std::optional<double> BatchContext::readShownNumber(QStringView text) const
{
    // The usual shown number, "-1,234.50" in the marks of the format, read in one pass: the
    // digits and the point as plain ASCII, then from_chars, which rounds as toDouble() does
    // (both give the double nearest the decimal).
    if (m_decimalPoint.size() == 1 && m_groupSeparator.size() <= 1 && m_negativeSign.size() == 1) {
        const QChar point = m_decimalPoint.front();
        const QChar group = m_groupSeparator.isEmpty() ? QChar() : m_groupSeparator.front();
        const QChar minus = m_negativeSign.front();
        char ascii[64];
        qsizetype length = 0;
        bool plainShape = !text.isEmpty() && text.size() < qsizetype(sizeof ascii);
        bool seenPoint = false;
        bool digitsAfterPoint = false;
        for (qsizetype i = 0; plainShape && i < text.size(); ++i) {
            const QChar c = text[i];
            if (c >= u'0' && c <= u'9') {
                ascii[length++] = char(c.unicode());
                digitsAfterPoint = seenPoint;
            } else if (c == point && !seenPoint && length > 0 && ascii[length - 1] != '-') {
                ascii[length++] = '.';
                seenPoint = true;
            } else if (c == minus && i == 0) {
                ascii[length++] = '-';
            } else if (c != group || group.isNull() || seenPoint || length == 0) {
                plainShape = false;
            }
        }
        if (plainShape && (!seenPoint || digitsAfterPoint) && ascii[length - 1] != '-') {
            double number = 0.0;
            const auto [end, error] = std::from_chars(ascii, ascii + length, number);
            if (error == std::errc() && end == ascii + length)
                return number;
        }
    }
    QString plain = text.toString();
    plain.remove(m_groupSeparator);
    plain.replace(m_decimalPoint, QStringLiteral("."));
    plain.replace(m_negativeSign, QStringLiteral("-"));
    bool ok = false;
    double number = plain.toDouble(&ok);
    // Digits other than 0-9 (a format with its own digits) are left to the locale itself.
    if (!ok)
        number = m_locale.toDouble(text, &ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

QString BatchContext::methodName(int listIndex) const
{
    return m_translationRows.value(kFirstMethodRow - 1 + listIndex - 1);
}

const std::vector<CurveRow> &BatchContext::curveRows(int listIndex) const
{
    static const std::vector<CurveRow> kNone;
    if (listIndex < 1 || listIndex > kPresentMethodCount)
        return kNone;
    return m_curves[static_cast<std::size_t>(listIndex)];
}

} // namespace zorvane::cli
