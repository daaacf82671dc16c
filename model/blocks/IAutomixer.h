#pragma once

#include "model/CoreObject.h"
#include "model/blocks/AutomixerTypes.h"
#include "model/property/Property.h"

#include <memory>

namespace Orvenna::Core {

class IWrexaPortScanner;

// The console's automixer: settings of the card's two mixers and the card slot that runs them.
class IAutomixer : public OrvennaCore::CoreObject
{
    Q_OBJECT
public:
    static constexpr float DefaultFloor = Limits::Automixer::Floor::minimum;

    explicit IAutomixer(OrvennaCore::IConsoleState *consoleState);

    Orvenna::Common::Property<bool, Orvenna::Common::NoLimits, 0> mixerAEnabledProperty;
    Orvenna::Common::Property<bool, Orvenna::Common::NoLimits, 0> mixerBEnabledProperty;
    Orvenna::Common::Property<float, Limits::Automixer::Floor, 0> mixerAFloorProperty;
    Orvenna::Common::Property<float, Limits::Automixer::Floor, 0> mixerBFloorProperty;

    virtual AutomixerDevice automixerDevice() const = 0;
    // None while a device is current; else the first slot whose AMM card still needs conforming.
    virtual AutomixerDevice automixerDeviceToConform() const = 0;
    virtual void requestMemberWeightReset(MixerType mixer) = 0;
    virtual void requestAllMemberWeightsReset() = 0;
    virtual void conformAutomixerCard() = 0;
    virtual void setMemberMode(quint16 member, AutomixerMode mode) = 0;
    virtual void setMemberWeight(quint16 member, float weight) = 0;
    virtual void addPortScanner(std::shared_ptr<IWrexaPortScanner> scanner) = 0;

signals:
    void automixerDeviceChanged();
    void mixerAEnabledChanged(bool enabled);
    void mixerBEnabledChanged(bool enabled);
    void mixerAFloorChanged(float new_floor);
    void mixerBFloorChanged(float new_floor);
    void resetMemberWeightForMixer(Orvenna::Core::MixerType mixer);
    void resetAllMemberWeights();
    void automixerDeviceToConformChanged();
};

} // namespace Orvenna::Core
