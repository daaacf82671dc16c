/*
 * Keeps one equaliser band of a channel: its address, numbers and allowed filter types are fixed
 * at construction, while the name and the current type can change later. The type is an atomic and
 * the name has a mutex beside it, so other threads can work with both. Gain, frequency, Q and
 * dynamics have accessors here but no field in this class.
 */
#pragma once

#include "model/IConsoleLimits.h"
#include "model/blocks/IEqualiserBand.h"

#include <QPointer>
#include <QVector>

#include <atomic>
#include <mutex>

namespace OrvennaCore {

class EqualiserBand : public IEqualiserBand
{
    Q_OBJECT
public:
    EqualiserBand(const QString &address, quint16 addressNumber, quint16 channelNumber,
                  ChannelType channelType, quint8 bandNumber, const QVector<EqualiserBandType> &allowedTypes,
                  std::shared_ptr<IMeter> meter, IConsoleState *consoleState, QObject *parent = nullptr);
    // Gives back a held dynamic-equaliser unit.
    ~EqualiserBand() override;

    // Band lists the band factory hands out by band number.
    static QVector<EqualiserBandType> allowedTypesFor(quint8 bandNumber);
    // Static like allowedTypesFor, so a starting value can be looked up by band number before the
    // band exists.
    static int defaultFrequencyFor(quint8 bandNumber);
    static QString defaultNameFor(quint8 bandNumber);

    QString address() const override;

    quint16 addressNumber() const override;
    quint16 channelNumber() const override;
    ChannelType channelType() const override;
    quint8 bandNumber() const override;
    void setName(const QString &name) override;
    void setGain(float gain) override;
    void setFrequency(int frequency) override;
    void setQValue(float qValue) override;
    void setBandType(EqualiserBandType type) override;
    std::shared_ptr<IMeter> meter() const override;
    void resetBand() override;
    void copyFrom(const Orvenna::Core::ICopyableEqualiserBand *other) override;
    EqualiserBandType currentBandType() const override;
    bool applyBandType(EqualiserBandType type) override;

    QString name() const override;
    float gain() const override;
    int frequency() const override;
    float qValue() const override;
    EqualiserBandType bandType() const override;
    bool dynamicsEnabled() const override;
    Orvenna::Core::EqualiserBandDynamicsMode dynamicsMode() const override;
    float dynamicsThreshold() const override;
    float dynamicsRatio() const override;
    float dynamicsAttack() const override;
    float dynamicsRelease() const override;

public slots:
    void setDefaults() override;

protected:
    float checkQValue(const float &qValue) const override;
    // Not const, unlike checkQValue, so the check is free to change the band's own state.
    bool checkDynamicsLimit(const bool &enabled) override;

private:
    void onBandTypeChanged();

    const QString m_address;
    const quint16 m_addressNumber;
    const quint16 m_channelNumber;
    const ChannelType m_channelType;
    const quint8 m_bandNumber;
    // Meant for m_name, because a QString must not be read while another thread writes it; mutable
    // so that const methods can lock it.
    mutable std::mutex m_nameMutex;
    QString m_name;
    // BellBand applies until another type is stored.
    std::atomic<EqualiserBandType> m_bandType{BellBand};
    const std::shared_ptr<IMeter> m_meter;
    const QVector<EqualiserBandType> m_allowedTypes;
    // Turns null when the limits object is destroyed, so it needs a check before use.
    const QPointer<Orvenna::Core::IConsoleLimits> m_limits;
};

} // namespace OrvennaCore
