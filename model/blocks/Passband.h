/*
 * Declares a pair of filters whose frequencies are kept per filter set. The frequencies are
 * atomic, and a mutex ties the two of a set together for access from several threads. The set
 * methods are for callers and go through the properties, whose storage lies behind the apply and
 * current methods. prepareForSnapshotLoad and finalizeSnapshotLoad bracket a load.
 */
#pragma once

#include "model/blocks/IPassband.h"

#include <array>
#include <atomic>
#include <mutex>

namespace OrvennaCore {

class Passband : public IPassband
{
    Q_OBJECT
public:
    Passband(PassbandType type, quint16 channelNumber, ChannelType channelType, const QString &address,
             float lowerBound, float upperBound, IConsoleState *consoleState, QObject *parent = nullptr);

    QString address() const override;

    PassbandType passbandType() const override;
    quint16 channelNumber() const override;
    ChannelType channelType() const override;
    int filterMode() const override;
    void setFilterMode(int mode) override;
    float minimumCentreFrequency() const override;
    float maximumCentreFrequency() const override;
    void setHighPassFilterEnabled(bool enabled) override;
    void setLowPassFilterEnabled(bool enabled) override;
    void setHighPassFilterFrequency(float frequency) override;
    void setLowPassFilterFrequency(float frequency) override;
    float centreFrequency() const override;
    void setCentreFrequency(float centre) override;
    float bandwidth() const override;
    void setBandwidth(float octaves) override;
    void copyFrom(const Orvenna::Core::ICopyablePassband *other,
                  const Orvenna::Core::CopyFlag &flags) override;

    // Returns true when the value went to the active set and false when it was staged for a load.
    // It may also raise the low-pass frequency to keep the pair in order.
    bool applyHighPassFilterFrequency(float frequency) override;
    float currentHighPassFilterFrequency() const override;
    bool applyLowPassFilterFrequency(float frequency) override;
    float currentLowPassFilterFrequency() const override;

    bool highPassFilterEnabled() const override;
    bool lowPassFilterEnabled() const override;
    float highPassFilterFrequency() const override;
    float lowPassFilterFrequency() const override;

public slots:
    void setDefaults() override;
    void prepareForSnapshotLoad() override;
    void finalizeSnapshotLoad() override;

private:
    // Must exceed the largest result of filterSetForMode, as highPassAt and lowPassAt index
    // without a check.
    static constexpr int FilterSetCount = 4;
    static int filterSetForMode(int mode);

    int activeSet() const;
    bool staging() const;
    void beginStaging();
    float clampFrequency(float frequency) const;
    void applyCentreAndRatio(float centre, float ratio);
    // The caller holds m_setsMutex, except in the constructor. Values are stored as given, without
    // clamping or ordering.
    void setFilterSetLocked(int set, float highPass, float lowPass);
    float highPassAt(int set) const { return m_highPass[set].load(std::memory_order_acquire); }
    float lowPassAt(int set) const { return m_lowPass[set].load(std::memory_order_acquire); }

    const PassbandType m_type;
    const int m_channelNumber;
    const int m_channelType;
    std::atomic<int> m_filterMode{0};
    const QString m_address;
    const float m_lowerBound;
    const float m_upperBound;
    // Lets one thread at a time fill set 0. It is taken before m_setsMutex, never while that one
    // is held.
    std::mutex m_stagingMutex;
    // True from the moment set 0 has received the active pair until finalizeSnapshotLoad has
    // applied the staged values.
    std::atomic<bool> m_loadPending{false};
    // Set 0 stages a snapshot load for types 1 and 2. Writes and paired reads
    // take m_setsMutex; a single frequency reads without it.
    mutable std::mutex m_setsMutex;
    std::array<std::atomic<float>, FilterSetCount> m_highPass{};
    std::array<std::atomic<float>, FilterSetCount> m_lowPass{};
};

} // namespace OrvennaCore
