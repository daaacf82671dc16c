#include "io/cardslots/WrexaLogger.h"

#include "io/CardSlotLog.h"
#include "model/IEngineSettings.h"

#include <QDebug>
#include <QString>

namespace Orvenna::Core {

WrexaLogger::WrexaLogger(std::shared_ptr<Orvenna::Engine::IEngineSettings> settings)
    : m_settings(std::move(settings))
{}

bool WrexaLogger::isEnabled(int level) const
{
    const int settingsLevel = m_settings ? m_settings->cardSlotLoggingLevel() : 1;
    switch (level) {
    case 0:
        return false;
    case 1:
        return settingsLevel <= 0;
    case 2:
        return settingsLevel <= 1;
    default:
        return true;
    }
}

void WrexaLogger::log(int level, uint8_t slotNumber, const std::string &text)
{
    const QByteArray prefix = QStringLiteral("WREXA %1").arg(slotNumber).toLocal8Bit();
    const QString message = QString::fromStdString(text);
    switch (level) {
    case 0:
    case 1:
    case 2:
        qCDebug(cardSlotLog).noquote() << prefix.constData() << message;
        break;
    case 3:
        qCWarning(cardSlotLog).noquote() << prefix.constData() << message;
        break;
    case 4:
        qCCritical(cardSlotLog).noquote() << prefix.constData() << message;
        break;
    default:
        break;
    }
}

} // namespace Orvenna::Core
