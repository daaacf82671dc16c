/*
 * Reads a core preset through a plain pointer that becomes null on detach, which is why the
 * readers test it first and fall back to an empty or default value. The colour is derived in two
 * steps: the core sub-type is turned into a strip type, and that is looked up in the console
 * colours.
 */
#include "ui/channels/presets/Preset.h"

#include "ui/channels/OrvennaTypes.h"
#include "ui/io/theme/ConsoleColors.h"

#include "model/IPreset.h"
#include "model/ModelTypes.h"

namespace Orvenna::UI {

namespace {

// The strip type of a channel preset's sub-type: channel kind in the low byte, bus mode in the high.
int stripTypeOfSubType(quint16 subType)
{
    // Just the low byte picks the kind. A bus with high byte 0 is an aux, and with high byte 1, or
    // any other non-zero value, a group.
    switch (subType & 0xff) {
    case OrvennaCore::InputChannelType:
        return OrvennaTypes::StripTypeInput;
    case OrvennaCore::BusChannelType:
        return (subType >> 8) != 0 ? OrvennaTypes::StripTypeGroup : OrvennaTypes::StripTypeAux;
    case OrvennaCore::ControlGroupChannelType:
        return OrvennaTypes::StripTypeControlGroup;
    case OrvennaCore::MasterChannelType:
        return OrvennaTypes::StripTypeMaster;
    case OrvennaCore::MatrixChannelType:
        return OrvennaTypes::StripTypeMatrix;
    case OrvennaCore::SoloChannelType:
        return OrvennaTypes::StripTypeSolo;
    default:
        // Tells color() that there is no strip type, which it turns into an invalid colour.
        return -1;
    }
}

} // namespace

Preset::Preset(Orvenna::Core::IPreset *corePreset, QObject *parent)
    : QObject(parent), m_corePreset(corePreset)
{}

Preset::PresetType Preset::type() const
{
    // The cast carries the number over unchanged, so the core's values have to match PresetType. A
    // detached preset reads as Channel, so this alone does not show that a core preset is there.
    return m_corePreset ? PresetType(m_corePreset->type()) : Channel;
}

Preset::PresetCreationScope Preset::creationScope() const
{
    return m_corePreset ? PresetCreationScope(m_corePreset->creationScope()) : ChannelScope;
}

QColor Preset::color() const
{
    if (!m_corePreset || m_corePreset->type() != Orvenna::Core::ChannelPresetType)
        return {};
    const int stripType = stripTypeOfSubType(m_corePreset->subType());
    return stripType < 0 ? QColor() : ConsoleColors::instance()->channelColor(stripType);
}

QString Preset::name() const
{
    return m_corePreset ? m_corePreset->name() : QString();
}

QString Preset::group() const
{
    return m_corePreset ? m_corePreset->group() : QString();
}

QString Preset::notes() const
{
    return m_corePreset ? m_corePreset->notes() : QString();
}

void Preset::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

std::unique_ptr<Orvenna::Core::ICopyableChannel> Preset::createSerializer() const
{
    // The caller owns the result.
    return m_corePreset ? m_corePreset->createSerializer() : nullptr;
}

} // namespace Orvenna::UI
