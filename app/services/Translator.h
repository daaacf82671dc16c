#pragma once

#include "app/services/LanguageModel.h"

#include <QObject>
#include <QTranslator>

// Switches the language of the user interface. Every translated QML text appends the always
// empty isTranslatable, whose change signal makes QML evaluate the texts again.
class Translator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString isTranslatable READ isTranslatable NOTIFY languageChanged)
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString currentCountryCode READ currentCountryCode NOTIFY languageChanged)
    Q_PROPERTY(LanguageModel *languageModel READ languageModel CONSTANT)
public:
    explicit Translator(QObject *parent = nullptr);

    QString isTranslatable() const { return {}; }
    QString currentLanguage() const { return m_languageModel->localeAt(m_currentRow).name(); }
    QString currentCountryCode() const { return LanguageModel::countryCode(currentLanguage()); }
    LanguageModel *languageModel() const { return m_languageModel; }

    Q_INVOKABLE void selectLanguage(const QString &newLanguage);
    Q_INVOKABLE void selectNextLanguage();

signals:
    void languageChanged();

private:
    QTranslator m_translator;
    LanguageModel *m_languageModel;
    int m_currentRow = 0;
};
