/*
 * Serves a fixed list of four locales to QML, one row each, with the texts derived from QLocale on
 * request. The list is filled in the constructor and not changed here, so row numbers stay valid
 * as language indexes.
 */
#include "app/services/LanguageModel.h"

namespace {

// Value 0 is also Qt::DisplayRole, so a plain view shows the locale name.
enum Role
{
    NameRole = 0,
    LanguageNameRole = 1,
    CountryNameRole = 2,
    CountryCodeRole = 3,
    TimeFormatRole = 4
};

} // namespace

LanguageModel::LanguageModel(QObject *parent)
    : QAbstractListModel(parent), m_locales{QLocale(QLocale::English, QLocale::UnitedKingdom),
                                            QLocale(QLocale::Finnish, QLocale::Finland),
                                            QLocale(QLocale::French, QLocale::France),
                                            QLocale(QLocale::Spanish, QLocale::Spain)}
{}

QLocale LanguageModel::localeAt(int row) const
{
    return row >= 0 && row < m_locales.size() ? m_locales.at(row) : QLocale();
}

// Takes what follows the last underscore: "en_GB" gives "GB". Without an underscore lastIndexOf is
// -1, so mid(0) returns the whole name.
QString LanguageModel::countryCode(const QString &localeName)
{
    return localeName.mid(localeName.lastIndexOf(QLatin1Char('_')) + 1);
}

int LanguageModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_locales.size();
}

QVariant LanguageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_locales.size())
        return {};
    const QLocale &locale = m_locales.at(index.row());
    switch (role) {
    case NameRole:
        return locale.name();
    case LanguageNameRole:
        return locale.nativeLanguageName();
    case CountryNameRole:
        return locale.nativeCountryName();
    case CountryCodeRole:
        return countryCode(locale.name());
    case TimeFormatRole:
        return locale.timeFormat(QLocale::LongFormat);
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguageModel::roleNames() const
{
    return {{NameRole, "name"},
            {LanguageNameRole, "languageName"},
            {CountryNameRole, "countryName"},
            {CountryCodeRole, "countryCode"},
            {TimeFormatRole, "timeFormat"}};
}
