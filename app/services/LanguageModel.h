#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QLocale>

// The languages the user interface offers, in menu order.
class LanguageModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)
public:
    explicit LanguageModel(QObject *parent = nullptr);

    int count() const { return m_locales.size(); }
    // The default locale for a row outside the list.
    QLocale localeAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static QString countryCode(const QString &localeName);

private:
    QList<QLocale> m_locales;
};
