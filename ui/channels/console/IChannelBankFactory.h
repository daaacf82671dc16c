#pragma once

#include <memory>

class QObject;

namespace OrvennaDatabase {
class IBankData;
}

namespace UserInterface {

class ChannelBank;
class ConsoleBanks;

// Makes the bank of one stored bank record.
class IChannelBankFactory
{
public:
    virtual ~IChannelBankFactory() = default;
    virtual ChannelBank *create(std::weak_ptr<OrvennaDatabase::IBankData> record, QObject *parent) = 0;
};

// Makes the console's empty bank list.
class IConsoleBanksFactory
{
public:
    virtual ~IConsoleBanksFactory() = default;
    virtual ConsoleBanks *create(QObject *parent) = 0;
};

} // namespace UserInterface
