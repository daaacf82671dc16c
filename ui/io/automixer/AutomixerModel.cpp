/*
 * Translates between QML and the core automixer without keeping a value of its own. Getters read
 * the core on each call; setters write to its properties and emit nothing themselves, so QML
 * learns of a change when the connections made in the constructor relay the core's signal. Weight
 * resets and the conforming of the card are handed on to the core.
 */
#include "ui/io/automixer/AutomixerModel.h"

#include "model/blocks/IAutomixer.h"

namespace Orvenna::UI {

namespace {

// Passed with each property write in this file to mark it as a user's edit.
constexpr Orvenna::Common::ValueChangeOrigin userEdit = 0;

} // namespace

AutomixerModel::AutomixerModel(std::shared_ptr<Orvenna::Core::IAutomixer> automixer, QObject *parent)
    : QObject(parent), m_automixer(std::move(automixer))
{
    using Core = Orvenna::Core::IAutomixer;
    // Taken from the member, because the constructor argument has been moved from and is null by
    // now. The automixer itself must not be null: no method checks it.
    const Core *core = m_automixer.get();
    connect(core, &Core::automixerDeviceChanged, this, &AutomixerModel::automixerDeviceChanged);
    connect(core, &Core::mixerAEnabledChanged, this, &AutomixerModel::mixerAEnabledChanged);
    connect(core, &Core::mixerBEnabledChanged, this, &AutomixerModel::mixerBEnabledChanged);
    connect(core, &Core::mixerAFloorChanged, this, &AutomixerModel::mixerAFloorChanged);
    connect(core, &Core::mixerBFloorChanged, this, &AutomixerModel::mixerBFloorChanged);
    connect(core, &Core::automixerDeviceToConformChanged, this,
            &AutomixerModel::wrexaSlotNumberToConformChanged);
}

AutomixerType::AutomixerDevice AutomixerModel::automixerDevice() const
{
    // The cast is unchecked, so the core's device numbers must stay in step with the enumerators
    // 0, 1 and 2; another number would reach QML without a name.
    return static_cast<AutomixerType::AutomixerDevice>(m_automixer->automixerDevice());
}

bool AutomixerModel::mixerAEnabled() const
{
    return m_automixer->mixerAEnabledProperty.value();
}

void AutomixerModel::setMixerAEnabled(bool enabled)
{
    m_automixer->mixerAEnabledProperty.set(enabled, false, userEdit);
}

bool AutomixerModel::mixerBEnabled() const
{
    return m_automixer->mixerBEnabledProperty.value();
}

void AutomixerModel::setMixerBEnabled(bool enabled)
{
    m_automixer->mixerBEnabledProperty.set(enabled, false, userEdit);
}

float AutomixerModel::mixerAFloor() const
{
    return m_automixer->mixerAFloorProperty.value();
}

void AutomixerModel::setMixerAFloor(float floor)
{
    // The floor is passed on as given, with no range check on this side.
    m_automixer->mixerAFloorProperty.set(floor, false, userEdit);
}

float AutomixerModel::mixerBFloor() const
{
    return m_automixer->mixerBFloorProperty.value();
}

void AutomixerModel::setMixerBFloor(float floor)
{
    m_automixer->mixerBFloorProperty.set(floor, false, userEdit);
}

int AutomixerModel::wrexaSlotToConform() const
{
    return m_automixer->automixerDeviceToConform();
}

void AutomixerModel::resetMixerAWeights()
{
    m_automixer->requestMemberWeightReset(Orvenna::Core::AutomixerA);
}

void AutomixerModel::resetMixerBWeights()
{
    m_automixer->requestMemberWeightReset(Orvenna::Core::AutomixerB);
}

void AutomixerModel::resetAllMixerWeights()
{
    m_automixer->requestAllMemberWeightsReset();
}

void AutomixerModel::conformAutomixerCard()
{
    m_automixer->conformAutomixerCard();
}

} // namespace Orvenna::UI
