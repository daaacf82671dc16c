/*
 * Declares the list model of banks that QML and the console code share, together with the
 * factories for the list and for single banks. Callers reach a bank by row, by index or by number;
 * index and row agree after each change, while the number belongs to the bank and stays with it
 * when rows are switched.
 */
#pragma once

#include "ui/channels/DestructionWatch.h"
#include "ui/channels/console/IChannelBankFactory.h"
#include "ui/channels/console/IConsoleBanks.h"

#include <QAbstractListModel>
#include <QList>

namespace Orvenna::UI {
class IConsoleSettings;
}

namespace UserInterface {

// The ordinary banks in their order; after every change each bank's index is its row.
class ConsoleBanks : public QAbstractListModel, public IConsoleBanks
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles
    {
        BankRole = Qt::UserRole + 1,
    };

    explicit ConsoleBanks(QObject *parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const override { return m_banks.size(); }
    Q_INVOKABLE void add(UserInterface::ChannelBank *bank) override;
    Q_INVOKABLE void remove(UserInterface::ChannelBank *bank) override;
    Q_INVOKABLE UserInterface::ChannelBank *bankAt(int row) const override;
    Q_INVOKABLE UserInterface::ChannelBank *firstBank() const;
    Q_INVOKABLE UserInterface::ChannelBank *lastBank() const;
    // -1 for null or a channel in no listed bank.
    Q_INVOKABLE int bankIndexOfChannel(UserInterface::Channel *channel) const;
    // Swaps two banks and leaves those between them in place; equal or out-of-range positions
    // change nothing.
    Q_INVOKABLE void switchBankPositions(int fromIndex, int toIndex);
    // The argument is narrowed to 16 bits before comparing, so -1 looks for 65535 and does not
    // mean "none".
    ChannelBank *bankWithIndex(int bankIndex) const override;
    ChannelBank *bankWithNumber(int bankNumber) const;
    void clear() override;
    Channel *nextChannel(Channel *channel) const override;
    Channel *previousChannel(Channel *channel) const override;
    // A reference to the live list: adding or removing banks while iterating over it invalidates
    // the iteration.
    const QList<ChannelBank *> &banks() const { return m_banks; }

signals:
    void countChanged();

private:
    void renumber();
    void forgetBank(ChannelBank *bank);

    // Not owned: removing or clearing deletes no bank.
    QList<ChannelBank *> m_banks;
    // Declared after m_banks and therefore destroyed before it, so the list outlives the watch
    // whose callback changes it.
    DestructionWatch<ChannelBank> m_destructions;
};

class ConsoleBanksFactory : public QObject, public IConsoleBanksFactory
{
    Q_OBJECT
public:
    using QObject::QObject;
    ConsoleBanks *create(QObject *parent) override;
};

class ChannelBankFactory : public IChannelBankFactory
{
public:
    explicit ChannelBankFactory(const Orvenna::UI::IConsoleSettings *settings);
    ChannelBank *create(std::weak_ptr<OrvennaDatabase::IBankData> record, QObject *parent) override;

private:
    // Used at each create call, so the settings must outlive the factory.
    const Orvenna::UI::IConsoleSettings *const m_settings;
};

} // namespace UserInterface
