#pragma once

#include "app/services/ConsoleStatus.h"

// The console status of a machine without a network address.
class AddresslessConsoleStatus : public Orvenna::UI::ConsoleStatus
{
    Q_OBJECT

    class NoAddresses : public Orvenna::UI::IAddressSource
    {
    public:
        QList<QList<QNetworkAddressEntry>> sessionEntries() const override { return {}; }
    };

public:
    explicit AddresslessConsoleStatus(QObject *parent = nullptr)
        : ConsoleStatus(false, new NoAddresses, BuildInformation::compiled(), parent)
    {}
};
