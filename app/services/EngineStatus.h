/*
 * Puts a read-only, notifying layer between the engine's information object and QML. The sample
 * rate getters go through read and the code texts through codeString, so their handling of a
 * missing engine or an invalid date sits in one place each. The signals carry no value; QML reads
 * the property again when one arrives.
 */
#pragma once

#include "io/common/EngineInfo.h"

#include <QDate>
#include <QObject>
#include <QPointer>

// The engine's reports for the user interface: code dates, measured sample rates, sync source.
class EngineStatus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDate fpgaCodeDate READ fpgaCodeDate NOTIFY fpgaCodeDateChanged)
    Q_PROPERTY(QDate sharcCodeDate READ sharcCodeDate NOTIFY sharcCodeDateChanged)
    Q_PROPERTY(QString fpgaCodeString READ fpgaCodeString NOTIFY fpgaCodeDateChanged)
    Q_PROPERTY(QString sharcCodeString READ sharcCodeString NOTIFY sharcCodeDateChanged)
    Q_PROPERTY(float masterSampleRate READ masterSampleRate NOTIFY masterSampleRateChanged)
    Q_PROPERTY(float wordClockSampleRate READ wordClockSampleRate NOTIFY wordClockSampleRateChanged)
    Q_PROPERTY(float localAesSampleRate READ localAesSampleRate NOTIFY localAesSampleRateChanged)
    Q_PROPERTY(float hostSampleRate READ hostSampleRate NOTIFY hostSampleRateChanged)
    Q_PROPERTY(float wrexa1SampleRate READ wrexa1SampleRate NOTIFY wrexa1SampleRateChanged)
    Q_PROPERTY(float wrexa2SampleRate READ wrexa2SampleRate NOTIFY wrexa2SampleRateChanged)
    Q_PROPERTY(int currentSyncSource READ currentSyncSource NOTIFY currentSyncSourceChanged)
public:
    // The engine information is not owned; without one every value reads empty or zero.
    explicit EngineStatus(Orvenna::Core::EngineInfo *engineInfo, QObject *parent = nullptr);

    QDate fpgaCodeDate() const;
    QDate sharcCodeDate() const;
    // Shares fpgaCodeDateChanged with the date, as the text is derived from it at each read.
    QString fpgaCodeString() const { return codeString(fpgaCodeDate()); }
    QString sharcCodeString() const { return codeString(sharcCodeDate()); }
    // A member pointer selects the rate, so the null check is written once for the six rate
    // getters.
    float masterSampleRate() const { return read(&Orvenna::Core::EngineInfo::masterSampleRate); }
    float wordClockSampleRate() const { return read(&Orvenna::Core::EngineInfo::wordClockSampleRate); }
    float localAesSampleRate() const { return read(&Orvenna::Core::EngineInfo::localAesSampleRate); }
    float hostSampleRate() const { return read(&Orvenna::Core::EngineInfo::hostSampleRate); }
    float wrexa1SampleRate() const { return read(&Orvenna::Core::EngineInfo::wrexa1SampleRate); }
    float wrexa2SampleRate() const { return read(&Orvenna::Core::EngineInfo::wrexa2SampleRate); }
    int currentSyncSource() const;

signals:
    void fpgaCodeDateChanged();
    void sharcCodeDateChanged();
    void masterSampleRateChanged();
    void wordClockSampleRateChanged();
    void localAesSampleRateChanged();
    void hostSampleRateChanged();
    void wrexa1SampleRateChanged();
    void wrexa2SampleRateChanged();
    void currentSyncSourceChanged();

private:
    static QString codeString(const QDate &date);
    // getter must be a const member of EngineInfo that takes nothing and returns float; with no
    // engine it is not called and the result is 0.0f.
    float read(float (Orvenna::Core::EngineInfo::*getter)() const) const
    {
        return m_engineInfo ? (m_engineInfo->*getter)() : 0.0f;
    }

    // Turns null by itself when the engine object is destroyed, so later reads give the defaults;
    // a plain pointer would dangle.
    QPointer<Orvenna::Core::EngineInfo> m_engineInfo;
};
