/*
 * Declares a dynamics block whose eight numeric settings live in one of four sets, selected by the
 * processor type. Public setters reach the protected store methods through the inherited
 * properties, while getters read the atomic entries directly. Methods ending in Locked expect the
 * caller to hold m_mutex.
 */
#pragma once

#include "model/blocks/IControllableDynamicsProcessor.h"

#include <QPointer>
#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

namespace OrvennaCore {

class IConsoleState;

class DynamicsProcessor : public IControllableDynamicsProcessor
{
    Q_OBJECT
public:
    DynamicsProcessor(IConsoleState *consoleState, quint16 addressNumber, quint16 channelNumber,
                      ChannelType channelType, DynamicsType dynamicsType, quint16 bandIndex,
                      const QString &address, std::shared_ptr<IMeter> meter, QObject *parent = nullptr);

    QString address() const override;

    quint16 addressNumber() const override;
    quint16 channelNumber() const override;
    ChannelType channelType() const override;
    DynamicsType dynamicsType() const override;
    quint16 bandIndex() const override;

    void setEnabled(bool enabled) override;
    void setListen(bool listen) override;
    void setGain(float gain) override;
    void setRange(float range) override;
    void setThreshold(float threshold) override;
    void setKnee(int knee) override;
    void setRatio(float ratio) override;
    void setAttack(float attack) override;
    void setRelease(float release) override;
    void setHold(float hold) override;

    bool listen() const override;
    bool enabled() const override;
    float gain() const override;
    float range() const override;
    float threshold() const override;
    int knee() const override;
    float ratio() const override;
    float attack() const override;
    float release() const override;
    float hold() const override;

    std::weak_ptr<IMeter> meter() const override;
    int dataScope() const override;
    void resetToTypeDefaults() override;
    void copyFrom(const Orvenna::Core::ICopyableDynamicsProcessor *other) override;

    DynamicsProcessorType processorType() const override;
    void setProcessorType(DynamicsProcessorType type) override;

    // The parameter set a processor type uses.
    static int parameterSetOf(int processorType);

public slots:
    void prepareForSnapshotLoad() override;
    void finalizeSnapshotLoad() override;

protected:
    // The store methods return true when a change should be announced. During a snapshot load the
    // numeric ones return false, because their values are just staged.
    bool storeEnabled(bool enabled) override;
    bool storeGain(float gain) override;
    bool storeRange(float range) override;
    bool storeThreshold(float threshold) override;
    bool storeKnee(int knee) override;
    bool storeRatio(float ratio) override;
    bool storeAttack(float attack) override;
    bool storeRelease(float release) override;
    bool storeHold(float hold) override;

private:
    // These values index the parameter arrays directly, so they must start at 0 without gaps.
    // ParameterCount stays last, since it is the array size and the loop bound.
    enum Parameter
    {
        GainParameter,
        RangeParameter,
        ThresholdParameter,
        KneeParameter,
        RatioParameter,
        AttackParameter,
        ReleaseParameter,
        HoldParameter,
        ParameterCount,
    };

    // Knee is kept as a float here; it only ever holds whole numbers 0 .. 3.
    using ParameterSet = std::array<float, ParameterCount>;
    // Entries are atomic so a single value reads without the lock; writes and
    // whole-set copies still take it.
    using StoredSet = std::array<std::atomic<float>, ParameterCount>;

    bool forcing() const;
    bool snapshotLoading() const;
    float read(Parameter parameter) const;
    bool write(Parameter parameter, float value, bool changeWhenEqual = false);
    int targetSetLocked();
    void copySetLocked(int from, int to);
    ParameterSet defaultSet(int set) const;
    void announceParameters(Orvenna::Common::ValueChangeOrigin origin);

    // Turns null by itself when the console state is destroyed, which forcing() and
    // snapshotLoading() check for.
    QPointer<IConsoleState> m_consoleState;
    const quint16 m_addressNumber;
    const quint16 m_channelNumber;
    const ChannelType m_channelType;
    const DynamicsType m_dynamicsType;
    const quint16 m_bandIndex;
    // Kept as int and cast back in processorType(). It selects the parameter set, so changing it
    // can change what the getters return.
    std::atomic<int> m_processorType{OffProcessor};
    // Not used by enabled() for multi-band blocks, which go by the processor type alone.
    std::atomic<bool> m_enabled{false};
    std::atomic<bool> m_listen{false};
    const QString m_address;
    std::shared_ptr<IMeter> m_meter;
    // Guards writes to the parameter sets and the staging of a snapshot load.
    mutable std::mutex m_mutex;
    // True while set 0 holds a staged copy that finalizeSnapshotLoad still has to apply. Read and
    // written with m_mutex held.
    bool m_loadPending = false;
    const int m_dataScope;
    // Indexed by the result of parameterSetOf(), which lies in 0 .. 3. A new set number needs a
    // larger array and its own branch in defaultSet if its values differ.
    std::array<StoredSet, 4> m_sets{};
};

} // namespace OrvennaCore
