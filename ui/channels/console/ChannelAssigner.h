/*
 * Declares a QObject with one public operation, assignChannels(), which takes no arguments: all it
 * works on is handed to the constructor and kept in const members. One assigner therefore stays
 * tied to the same console, channel list, banks and two channel models for its whole life. The
 * private helpers split the work into letting go of the outgoing layout and filling a single bank.
 */
#pragma once

#include "ui/channels/console/IChannelAssigner.h"

#include <memory>

namespace OrvennaDatabase {
class IUiBankRepository;
class IUiChannelRepository;
} // namespace OrvennaDatabase

namespace Orvenna::UI {
class IConsoleSettings;
}

namespace UserInterface {

class ChannelBank;
class ChannelList;
class ChannelModel;
class Console;
class IChannelBankFactory;
class IConsoleBanks;
class UiChannelDataProvider;

// Rebuilds the banks, the master bank and the unused and pinned channels from "UiBanks" and
// "UiChannels" after a load, storing back what could not be honoured.
class ChannelAssigner : public IChannelAssigner
{
    Q_OBJECT
public:
    ChannelAssigner(std::shared_ptr<IChannelBankFactory> bankFactory, Console *console, ChannelList *channels,
                    IConsoleBanks *banks, ChannelModel *unusedChannels, ChannelModel *pinnedChannels,
                    std::shared_ptr<OrvennaDatabase::IUiBankRepository> bankRepository,
                    std::shared_ptr<OrvennaDatabase::IUiChannelRepository> uiChannelRepository,
                    std::shared_ptr<UiChannelDataProvider> dataProvider,
                    const Orvenna::UI::IConsoleSettings *settings, QObject *parent = nullptr);

    void assignChannels() override;

private:
    void detachOutgoingLayout();
    void fillBank(ChannelBank *bank);

    const std::shared_ptr<IChannelBankFactory> m_bankFactory;
    // Unlike the shared_ptr members, the raw pointers here and below do not keep their objects
    // alive, so those objects must still exist whenever assignChannels() uses them.
    Console *const m_console;
    ChannelList *const m_channels;
    IConsoleBanks *const m_banks;
    ChannelModel *const m_unusedChannels;
    ChannelModel *const m_pinnedChannels;
    const std::shared_ptr<OrvennaDatabase::IUiBankRepository> m_bankRepository;
    const std::shared_ptr<OrvennaDatabase::IUiChannelRepository> m_uiChannelRepository;
    const std::shared_ptr<UiChannelDataProvider> m_dataProvider;
    const Orvenna::UI::IConsoleSettings *const m_settings;
};

} // namespace UserInterface
