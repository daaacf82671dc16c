/*
 * Declares the block that ties one mode to three processors and a band filter. The enabled flag
 * and the mode are properties of the base class, and their observers pass changes on to the parts.
 * The copy getters present the same state read-only, so one block can be the source of another's
 * copyFrom.
 */
#pragma once

#include "model/blocks/IMultiBandDynamics.h"

#include <QPointer>
#include <QString>

#include <array>

namespace Orvenna::Core {
class IConsoleLimits;
}

namespace OrvennaCore {

class IControllableDynamicsProcessor;

class MultiBandDynamics : public IMultiBandDynamics
{
    Q_OBJECT
public:
    // Takes ownership of the processors (bands 0, 2 and 1) and the band filters.
    MultiBandDynamics(IConsoleState *consoleState, const QString &address, quint16 addressNumber,
                      quint16 channelNumber, ChannelType channelType,
                      IControllableDynamicsProcessor *firstProcessor,
                      IControllableDynamicsProcessor *secondProcessor,
                      IControllableDynamicsProcessor *thirdProcessor, IPassband *passband,
                      std::shared_ptr<IMeter> meter, QObject *parent = nullptr);
    ~MultiBandDynamics() override;

    QString address() const override;
    quint16 addressNumber() const override;
    quint16 channelNumber() const override;
    ChannelType channelType() const override;

    void setEnabled(bool enabled) override;
    void setMode(int mode) override;
    IDynamicsProcessor *firstProcessor() const override;
    IDynamicsProcessor *secondProcessor() const override;
    IDynamicsProcessor *thirdProcessor() const override;
    IPassband *passband() const override;
    std::weak_ptr<IMeter> meter() const override;
    void copyFrom(const Orvenna::Core::ICopyableMultiBandDynamics *other,
                  const Orvenna::Core::CopyFlag &flags, Orvenna::Core::ICopyLimitReporter *reporter) override;

    bool enabled() const override;
    MultiBandDynamicsMode mode() const override;
    const Orvenna::Core::ICopyablePassband *copyablePassband() const override;
    const Orvenna::Core::ICopyableDynamicsProcessor *copyableProcessor(int index) const override;

    void setSafeEnabled(bool safe) override;

public slots:
    void setDefaults() override;

protected:
    // Returns the mode to take: the requested one after limiting, or the current one if the
    // console grants no multi-band unit. It also claims or releases that unit, so a call is more
    // than a query.
    MultiBandDynamicsMode checkModeLimit(const MultiBandDynamicsMode &mode) override;

private:
    void onModeChanged(MultiBandDynamicsMode mode);
    void clearListen();

    const quint16 m_addressNumber;
    const quint16 m_channelNumber;
    const ChannelType m_channelType;
    const QString m_address;
    // Slots match the processor columns of the mode table. The objects are children of this block,
    // and a slot may be null.
    std::array<IControllableDynamicsProcessor *, 3> m_processors;
    IPassband *m_passband;
    std::shared_ptr<IMeter> m_meter;
    // Null without a console state, and turns null when the limits object is destroyed;
    // MultiBandMode is then granted without a claim.
    QPointer<Orvenna::Core::IConsoleLimits> m_limits;
};

} // namespace OrvennaCore
