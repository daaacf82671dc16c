#pragma once

#include <QMutex>
#include <QObject>

#include <memory>

namespace OrvennaDatabase {
class IUiBankRepository;
}

namespace Orvenna::UI {
class IConsoleSettings;
}

namespace UserInterface {

class ChannelBank;
class ChannelList;
class ChannelModel;
class ConsoleBanks;
class IChannelBankFactory;

// Adds and removes fader banks ("bankManager" in QML), each change stored.
class BankManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int bankCount READ bankCount NOTIFY bankCountChanged)
    Q_PROPERTY(int minBankCount READ minBankCount CONSTANT)
    Q_PROPERTY(int maxBankCount READ maxBankCount CONSTANT)
    Q_PROPERTY(
        UserInterface::ChannelBank *masterBank READ masterBank WRITE setMasterBank NOTIFY masterBankChanged)

public:
    static constexpr ushort NoFreeBankNumber = 65535;

    BankManager(ConsoleBanks *banks, ChannelList *channels, ChannelModel *unassignedChannels,
                std::shared_ptr<OrvennaDatabase::IUiBankRepository> repository,
                std::shared_ptr<IChannelBankFactory> bankFactory,
                const Orvenna::UI::IConsoleSettings *settings, QObject *parent = nullptr);

    int bankCount() const;
    int minBankCount() const;
    int maxBankCount() const;
    ChannelBank *masterBank() const;
    void setMasterBank(ChannelBank *bank);

    // Nothing at the largest bank count.
    Q_INVOKABLE void addBank();
    // Nothing at the smallest bank count or for a number no listed ordinary bank has.
    Q_INVOKABLE void removeBank(int bankNumber);

signals:
    void bankCountChanged();
    void masterBankChanged();

private:
    int bankCountLocked() const;
    ushort nextFreeBankNumber() const;

    ConsoleBanks *const m_banks;
    ChannelList *const m_channels;
    ChannelModel *const m_unassignedChannels;
    const std::shared_ptr<OrvennaDatabase::IUiBankRepository> m_repository;
    const std::shared_ptr<IChannelBankFactory> m_bankFactory;
    const Orvenna::UI::IConsoleSettings *const m_settings;
    ChannelBank *m_masterBank = nullptr;
    // Signals go out after unlocking: a handler may write the master bank.
    mutable QMutex m_mutex;
};

} // namespace UserInterface
