/*
 * Finds a language by its locale name, swaps the installed translator and signals QML. An unknown
 * name changes nothing.
 */
#include "app/services/Translator.h"

#include <QCoreApplication>

Translator::Translator(QObject *parent) : QObject(parent), m_languageModel(new LanguageModel(this)) {}

void Translator::selectLanguage(const QString &newLanguage)
{
    for (int row = 0; row < m_languageModel->count(); ++row) {
        if (m_languageModel->localeAt(row).name() != newLanguage)
            continue;
        m_currentRow = row;
        // If loading fails, no translator of this object stays installed and the source texts
        // show.
        QCoreApplication::removeTranslator(&m_translator);
        if (m_translator.load(newLanguage, QStringLiteral(":/locale/"), QStringLiteral(".")))
            QCoreApplication::installTranslator(&m_translator);
        emit languageChanged();
        return;
    }
}

void Translator::selectNextLanguage()
{
    // The remainder wraps: after row 3 of 4 comes row 0.
    selectLanguage(m_languageModel->localeAt((m_currentRow + 1) % m_languageModel->count()).name());
}
