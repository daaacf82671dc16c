/*
 * Works out which of two card slots runs the automixer and forwards mixer settings, member modes
 * and member weights to that slot's scanner. Scanners arrive through addPortScanner, which
 * connects card and port changes to onWrexaDeviceChanged; that method picks the active device and
 * sends it the current mixer settings. Later floor and enabled changes go out through the slots
 * connected in the constructor. Without an active device, deviceScanner gives null and nothing is
 * forwarded. The slots are guarded by a mutex and the active device is atomic.
 */
#include "model/blocks/Automixer.h"

#include "model/io/IWrexaCardState.h"
#include "model/io/IWrexaPort.h"
#include "model/io/IWrexaPortScanner.h"
#include "model/io/WrexaPortSignals.h"

namespace Orvenna::Core {

namespace {

// The card-slot library's code of the automixer card, and the port device type of a slot running it.
constexpr int AmmCardType = 33;
constexpr int AutomixerPortDeviceType = 14;

std::shared_ptr<IWrexaPort> wrexaPortOf(const std::shared_ptr<IWrexaPortScanner> &scanner)
{
    // Gives null for a missing scanner and also for a port of another kind, so callers need just
    // one check.
    return scanner ? std::dynamic_pointer_cast<IWrexaPort>(scanner->port()) : nullptr;
}

// NaN ends at the lower bound.
float clampWeight(float weight)
{
    return Orvenna::Common::clampToLimits<float, Limits::Automixer::Weight>(weight);
}

} // namespace

Automixer::Automixer(OrvennaCore::IConsoleState *consoleState) : IAutomixer(consoleState)
{
    connect(this, &IAutomixer::mixerAFloorChanged, this, &Automixer::onMixerAFloorChanged);
    connect(this, &IAutomixer::mixerBFloorChanged, this, &Automixer::onMixerBFloorChanged);
    connect(this, &IAutomixer::mixerAEnabledChanged, this, &Automixer::onMixerAEnabledChanged);
    connect(this, &IAutomixer::mixerBEnabledChanged, this, &Automixer::onMixerBEnabledChanged);
}

Automixer::~Automixer()
{
    // Cuts the connections while the slots and the mutex still exist; the QObject base destructor
    // runs only after these members are gone.
    std::lock_guard<std::mutex> lock(m_slotsMutex);
    for (auto &slot : m_slots) {
        disconnect(slot.deviceTypeConnection);
        disconnect(slot.cardConnection);
    }
}

AutomixerDevice Automixer::automixerDevice() const
{
    return m_device.load();
}

AutomixerDevice Automixer::automixerDeviceToConform() const
{
    // While a device is active nothing is offered for conforming, even if the other slot holds a
    // card that needs it.
    if (m_device.load() != NoAutomixerDevice)
        return NoAutomixerDevice;
    for (const AutomixerDevice device : {FirstSlotAutomixer, SecondSlotAutomixer}) {
        if (slotState(slotScanner(device)) == SlotState::NeedsConforming)
            return device;
    }
    return NoAutomixerDevice;
}

void Automixer::requestMemberWeightReset(MixerType mixer)
{
    // The enum is a plain int underneath, so a cast value such as 2 can arrive; it is dropped
    // without a signal.
    if (mixer != AutomixerA && mixer != AutomixerB)
        return;
    emit resetMemberWeightForMixer(mixer);
}

void Automixer::requestAllMemberWeightsReset()
{
    emit resetAllMemberWeights();
}

void Automixer::conformAutomixerCard()
{
    const AutomixerDevice device = automixerDeviceToConform();
    if (device == NoAutomixerDevice)
        return;
    if (const auto scanner = slotScanner(device))
        scanner->conformToHardware();
}

void Automixer::setMemberMode(quint16 member, AutomixerMode mode)
{
    if (mode != MixerOff && mode != MixerA && mode != MixerB)
        return;
    if (const auto scanner = deviceScanner())
        scanner->changeAutomixerMemberMode(member, mode);
}

void Automixer::setMemberWeight(quint16 member, float weight)
{
    // The weight is held to the limits before it is sent: 35 goes out as 20, and -150 as -100.
    if (const auto scanner = deviceScanner())
        scanner->changeAutomixerMemberWeight(member, clampWeight(weight));
}

void Automixer::addPortScanner(std::shared_ptr<IWrexaPortScanner> scanner)
{
    // Must be read before the scanner is moved into its slot below. Without a usable port the call
    // changes nothing.
    const auto port = wrexaPortOf(scanner);
    if (!port)
        return;
    std::lock_guard<std::mutex> lock(m_slotsMutex);
    // Index 0 is the first slot; any other index lands in the second.
    Slot &slot = m_slots[port->slotIndex() == 0 ? 0 : 1];
    // A replaced scanner must stop reporting, or its port and card would still trigger a new
    // choice for a slot they no longer fill.
    disconnect(slot.deviceTypeConnection);
    disconnect(slot.cardConnection);
    slot = Slot{std::move(scanner), {}, {}};
    if (WrexaPortSignals *portSignals = port->signalSource())
        slot.deviceTypeConnection = connect(portSignals, &WrexaPortSignals::portDeviceTypeChanged, this,
                                            &Automixer::onWrexaDeviceChanged);
    if (IWrexaCardState *card = port->card())
        slot.cardConnection =
            connect(card, &IWrexaCardState::connectedCardChanged, this, &Automixer::onWrexaDeviceChanged);
}

void Automixer::setDefaults()
{
    CoreObject::setDefaults();
    mixerAEnabledProperty.set(false, false, Orvenna::Common::DefaultsOrigin);
    mixerBEnabledProperty.set(false, false, Orvenna::Common::DefaultsOrigin);
    mixerAFloorProperty.set(DefaultFloor, false, Orvenna::Common::DefaultsOrigin);
    mixerBFloorProperty.set(DefaultFloor, false, Orvenna::Common::DefaultsOrigin);
}

void Automixer::onWrexaDeviceChanged()
{
    const AutomixerDevice current = m_device.load();
    // The active slot is kept as long as it qualifies. If the second slot is in use and the first
    // comes to qualify too, the second stays, and no signal or setting is sent.
    if (current != NoAutomixerDevice && slotState(slotScanner(current)) == SlotState::Qualifies)
        return;

    AutomixerDevice next = NoAutomixerDevice;
    // When both slots qualify, the first one wins.
    for (const AutomixerDevice device : {FirstSlotAutomixer, SecondSlotAutomixer}) {
        if (slotState(slotScanner(device)) == SlotState::Qualifies) {
            next = device;
            break;
        }
    }
    // Stored before the signals so that listeners, and deviceScanner below, already see the new
    // choice.
    m_device.store(next);
    emit automixerDeviceChanged();
    emit automixerDeviceToConformChanged();

    // The new device gets the current settings here because the change slots pass on only later
    // changes.
    if (const auto scanner = deviceScanner())
        sendSettings(*scanner);
}

void Automixer::onMixerAFloorChanged(float floor)
{
    if (const auto scanner = deviceScanner())
        scanner->changeAmmCardFloor(AutomixerA, floor);
}

void Automixer::onMixerBFloorChanged(float floor)
{
    if (const auto scanner = deviceScanner())
        scanner->changeAmmCardFloor(AutomixerB, floor);
}

void Automixer::onMixerAEnabledChanged(bool enabled)
{
    if (const auto scanner = deviceScanner())
        scanner->changeAmmCardEnabled(AutomixerA, enabled);
}

void Automixer::onMixerBEnabledChanged(bool enabled)
{
    if (const auto scanner = deviceScanner())
        scanner->changeAmmCardEnabled(AutomixerB, enabled);
}

Automixer::SlotState Automixer::slotState(const std::shared_ptr<IWrexaPortScanner> &scanner)
{
    const auto port = wrexaPortOf(scanner);
    if (!port)
        return SlotState::Unusable;
    const IWrexaCardState *card = port->card();
    // Only the automixer card counts. With card type 33, port device type 14 qualifies and any
    // other port type needs conforming; another card type is unusable whatever the port says.
    if (!card || card->cardType() != AmmCardType)
        return SlotState::Unusable;
    return port->portDeviceType() == AutomixerPortDeviceType ? SlotState::Qualifies
                                                             : SlotState::NeedsConforming;
}

std::shared_ptr<IWrexaPortScanner> Automixer::slotScanner(AutomixerDevice device) const
{
    if (device != FirstSlotAutomixer && device != SecondSlotAutomixer)
        return nullptr;
    // The lock covers only the copying of the shared pointer. The copy keeps the scanner alive if
    // its slot is refilled, and callers use it without holding the mutex.
    std::lock_guard<std::mutex> lock(m_slotsMutex);
    return m_slots[device == FirstSlotAutomixer ? 0 : 1].scanner;
}

std::shared_ptr<IWrexaPortScanner> Automixer::deviceScanner() const
{
    return slotScanner(m_device.load());
}

void Automixer::sendSettings(IWrexaPortScanner &scanner) const
{
    // Sends both floors, then both enabled states. Member modes and weights are not stored in this
    // class, so a new device does not get them from here.
    scanner.changeAmmCardFloor(AutomixerA, mixerAFloorProperty.value());
    scanner.changeAmmCardFloor(AutomixerB, mixerBFloorProperty.value());
    scanner.changeAmmCardEnabled(AutomixerA, mixerAEnabledProperty.value());
    scanner.changeAmmCardEnabled(AutomixerB, mixerBEnabledProperty.value());
}

} // namespace Orvenna::Core
