/*
 * Relays EngineInfo's change signals one to one and reads the values from it on demand, so nothing
 * is cached here and a listener reacting to a signal gets the current value. Reads fall back to a
 * default when there is no engine information.
 */
#include "app/services/EngineStatus.h"

#include <QLocale>

using Orvenna::Core::EngineInfo;

EngineStatus::EngineStatus(EngineInfo *engineInfo, QObject *parent)
    : QObject(parent), m_engineInfo(engineInfo)
{
    // With no sender there is nothing to relay, and connect would only print warnings.
    if (!engineInfo)
        return;
    connect(engineInfo, &EngineInfo::fpgaCodeDateChanged, this, &EngineStatus::fpgaCodeDateChanged);
    connect(engineInfo, &EngineInfo::sharcCodeDateChanged, this, &EngineStatus::sharcCodeDateChanged);
    connect(engineInfo, &EngineInfo::masterSampleRateChanged, this, &EngineStatus::masterSampleRateChanged);
    connect(engineInfo, &EngineInfo::wordClockSampleRateChanged, this,
            &EngineStatus::wordClockSampleRateChanged);
    connect(engineInfo, &EngineInfo::localAesSampleRateChanged, this,
            &EngineStatus::localAesSampleRateChanged);
    connect(engineInfo, &EngineInfo::hostSampleRateChanged, this, &EngineStatus::hostSampleRateChanged);
    connect(engineInfo, &EngineInfo::wrexa1SampleRateChanged, this, &EngineStatus::wrexa1SampleRateChanged);
    connect(engineInfo, &EngineInfo::wrexa2SampleRateChanged, this, &EngineStatus::wrexa2SampleRateChanged);
    // The names differ here: the engine's sync source option is shown as currentSyncSource.
    connect(engineInfo, &EngineInfo::syncSourceOptionChanged, this, &EngineStatus::currentSyncSourceChanged);
}

QDate EngineStatus::fpgaCodeDate() const
{
    return m_engineInfo ? m_engineInfo->fpgaCodeDate() : QDate();
}

QDate EngineStatus::sharcCodeDate() const
{
    return m_engineInfo ? m_engineInfo->sharcCodeDate() : QDate();
}

int EngineStatus::currentSyncSource() const
{
    // Without an engine the source counts as internal.
    return m_engineInfo ? m_engineInfo->syncSourceOption() : Orvenna::SyncSourceInternal;
}

QString EngineStatus::codeString(const QDate &date)
{
    // An invalid date, as given without an engine, becomes an empty text.
    return date.isValid() ? QLocale::system().toString(date, QLocale::ShortFormat) : QString();
}
