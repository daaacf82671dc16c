/*
 * Answers layout questions by asking the settings, the console and the shared view state anew on
 * each call, without caching. Each of the three sources may be null, and the answer is then a
 * neutral value.
 */
#include "pluginhost/LayoutController.h"

#include "pluginhost/UiSharedViewState.h"

#include "model/channels/StripTypes.h"

namespace Orvenna::UI {

namespace {

// Strip types without a counterpart become NoLayoutChannel, which channelAt treats as no channel
// at all.
LayoutChannelType layoutType(int stripType)
{
    switch (stripType) {
    case StripTypes::StripTypeInput:
        return InputLayoutChannel;
    case StripTypes::StripTypeControlGroup:
        return ControlGroupLayoutChannel;
    case StripTypes::StripTypeGroup:
        return GroupLayoutChannel;
    case StripTypes::StripTypeAux:
        return AuxLayoutChannel;
    case StripTypes::StripTypeMaster:
        return MasterLayoutChannel;
    case StripTypes::StripTypeMatrix:
        return MatrixLayoutChannel;
    case StripTypes::StripTypeSolo:
        return SoloLayoutChannel;
    default:
        return NoLayoutChannel;
    }
}

} // namespace

LayoutController::LayoutController(const ILayoutSettings *settings, const ILayoutConsole *console,
                                   UiSharedViewState *viewState)
    : m_settings(settings), m_console(console), m_viewState(viewState)
{}

quint16 LayoutController::numberOfScreens() const
{
    return m_settings ? m_settings->numberOfScreens() : 0;
}

int LayoutController::bankCount() const
{
    return m_console ? m_console->bankCount() : 0;
}

quint16 LayoutController::channelsPerBank() const
{
    return m_settings ? m_settings->channelsPerBank() : 0;
}

quint16 LayoutController::masterBankIndex() const
{
    const ILayoutBank *master = m_console ? m_console->masterBank() : nullptr;
    // 0xffff marks a missing master bank, since 0 could be a real index.
    return master ? master->bankIndex() : 0xffff;
}

LayoutChannel LayoutController::channelAt(ushort bank_index, ushort position) const
{
    if (!m_console)
        return {};
    // The master bank is tried first, so it wins if its index is asked for. With a master index of
    // 9, bank 9 is answered by the master and bank 2 by bankWithIndex.
    const ILayoutBank *bank = m_console->masterBank();
    if (!bank || bank->bankIndex() != bank_index)
        bank = m_console->bankWithIndex(bank_index);
    ILayoutBank::Strip strip;
    // The strip is filled in only if the bank finds a channel there, so it must not be read after
    // a false result.
    if (!bank || !bank->channelAt(position, strip))
        return {};
    const LayoutChannelType type = layoutType(strip.stripType);
    // Returns the default channel here so that no strip number goes out with an unknown type.
    if (type == NoLayoutChannel)
        return {};
    return {type, strip.number};
}

int LayoutController::selectedSnapshot() const
{
    // The result is an int so that -1 can stand for no view state beside the snapshot numbers.
    return m_viewState ? m_viewState->selectedSnapshot() : -1;
}

void LayoutController::setSelectedSnapshot(ushort snapshot)
{
    if (m_viewState)
        m_viewState->setSelectedSnapshot(snapshot);
}

} // namespace Orvenna::UI
