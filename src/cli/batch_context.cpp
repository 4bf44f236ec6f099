#include "batch_context.h"

#include "entry/curve_reader.h"
#include "localisation/settings.h"
#include "localisation/settings_storage.h"
#include "model/flow_control_method.h"
#include "store/database.h"
#include "store/record_set.h"
#include "store/schema.h"

#include <QDir>

namespace zorvane::cli {

namespace {

using schema::kFlowDataTable;
using schema::kLanguagesTable;
using schema::kTranslationTable;

QStringList languageNames(Database &database)
{
    QStringList names;
    if (auto languages = RecordSet::open(database, kLanguagesTable)) {
        for (; !languages->atEnd(); languages->moveNext())
            names << languages->field(schema::kLanguageColumn);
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
    if (const auto missing = schema::missingPart(database, {schema::requiredTable(kFlowDataTable)}))
        return ContextError {*missing};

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

    // The curve rows each method's calculation walks.
    context.m_curves = readMethodCurves(*flowData);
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

QString BatchContext::methodName(int listIndex) const
{
    return m_translationRows.value(kFirstMethodRow - 1 + listIndex - 1);
}

const std::vector<CurveRow> &BatchContext::curveRows(int listIndex) const
{
    static const std::vector<CurveRow> kNone;
    if (listIndex < 1 || listIndex > kPresentMethodCount)
        return kNone;
    return m_curves[static_cast<std::size_t>(listIndex - 1)];
}

} // namespace zorvane::cli
