/*
 * Keeps the console's master bank and channel selection and moves the selection target along the
 * occupied slots. The constructor reads the session by property and signal name, fills the control
 * groups once and listens for loading. When a load starts, the selection is dropped and the master
 * bank goes back to the ordinary banks. Stepping to the next or previous channel stays inside the
 * master bank if the selection is there, and is otherwise left to m_banks.
 */
#include "ui/channels/console/Console.h"

#include "ui/channels/channels/Channel.h"
#include "ui/channels/console/ChannelBank.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/channels/console/ChannelModel.h"
#include "ui/channels/console/ConsoleBanks.h"

#include "ui/io/settings/IConsoleSettings.h"

namespace UserInterface {

Console::Console(OrvennaCore::IConsole *coreConsole, QObject *session, ConsoleBanks *banks,
                 QObject *spectrumAnalyzerLeft, QObject *spectrumAnalyzerRight,
                 const Orvenna::UI::IConsoleSettings *settings, QObject *parent)
    : QObject(parent), m_coreConsole(coreConsole), m_session(session), m_banks(banks),
      m_pinnedChannels(new PinnedChannelModel(this)), m_unusedChannels(new ChannelModel(this)),
      m_controlGroups(new ChannelModel(this)), m_spectrumAnalyzerLeft(spectrumAnalyzerLeft),
      m_spectrumAnalyzerRight(spectrumAnalyzerRight), m_settings(settings)
{
    // Without a session the control groups stay empty and no loading signal is connected.
    if (!session)
        return;
    if (auto *channels = qobject_cast<ChannelList *>(session->property("channels").value<QObject *>())) {
        for (Channel *channel : channels->channels()) {
            if (channel->stripType() == OrvennaTypes::StripTypeControlGroup)
                m_controlGroups->appendRow(channel);
        }
    }
    // The signal may be declared with or without its bool. Checking first avoids a failed connect,
    // and the slot takes no argument because it reads the property itself.
    if (session->metaObject()->indexOfSignal("sessionLoadingStateChanged(bool)") >= 0)
        connect(session, SIGNAL(sessionLoadingStateChanged(bool)), this, SLOT(sessionLoadingStateChanged()));
    else if (session->metaObject()->indexOfSignal("sessionLoadingStateChanged()") >= 0)
        connect(session, SIGNAL(sessionLoadingStateChanged()), this, SLOT(sessionLoadingStateChanged()));
}

IConsoleBanks *Console::banks() const
{
    return m_banks;
}

ChannelModel *Console::pinnedChannels() const
{
    return m_pinnedChannels;
}

void Console::sessionLoadingStateChanged()
{
    // The signal also comes when loading ends; only the start clears anything.
    if (!m_session->property("sessionLoading").toBool())
        return;
    if (m_currentSelection) {
        m_currentSelection = nullptr;
        emit currentSelectionChanged();
    }
    if (m_masterBank) {
        // The record belongs to the outgoing session, whose layout stays as it was stored.
        ChannelBank *former = m_masterBank;
        former->detachRecord();
        m_masterBank = nullptr;
        m_banks->add(former);
        emit masterBankChanged();
    }
}

void Console::setMasterBank(ChannelBank *bank)
{
    if (bank == m_masterBank)
        return;
    // The former master loses its flag and returns to the ordinary banks before the new one is
    // taken out of them. A null bank does just this first half and leaves the console without a
    // master.
    if (m_masterBank) {
        m_masterBank->setMasterBank(false);
        m_banks->add(m_masterBank);
    }
    m_masterBank = bank;
    if (bank) {
        m_banks->remove(bank);
        bank->setMasterBank(true);
        bank->setBankIndex(m_settings->masterBankIndex());
    }
    emit masterBankChanged();
}

void Console::setCgSpillModel(ChannelModel *model)
{
    if (model == m_cgSpillModel)
        return;
    m_cgSpillModel = model;
    emit cgSpillModelChanged();
}

void Console::selectChannel(Channel *channel)
{
    if (channel == m_currentSelection)
        return;
    m_currentSelection = channel;
    emit currentSelectionChanged();
}

bool Console::selectionInMasterBank() const
{
    // Follows m_currentSelection without a check, so callers must rule out null first. A negative
    // bankIndex() means the channel is in no bank.
    return m_masterBank && m_currentSelection->bankIndex() >= 0 &&
           m_masterBank->bankNumber() == m_currentSelection->bankIndex();
}

Channel *Console::nextChannel() const
{
    if (!m_currentSelection)
        return nullptr;
    if (!selectionInMasterBank())
        return m_banks->nextChannel(m_currentSelection);
    // The wrap goes to the lowest occupied slot, never to an empty one.
    Channel *next = m_masterBank->channelAfter(m_currentSelection);
    return next ? next : m_masterBank->channelInLowestSlot();
}

Channel *Console::previousChannel() const
{
    if (!m_currentSelection)
        return nullptr;
    if (!selectionInMasterBank())
        return m_banks->previousChannel(m_currentSelection);
    // With master channels in slots 2 and 7, the one before slot 2 is the one in slot 7. A lone
    // channel is its own neighbour.
    Channel *previous = m_masterBank->channelBefore(m_currentSelection);
    return previous ? previous : m_masterBank->channelInHighestSlot();
}

} // namespace UserInterface
