#pragma once

#include "model/io/HardwareDevice.h"
#include "model/io/IHardwareIODevice.h"

// A device of a port; conforms to any hardware device of its number and type.
class PlainDevice : public OrvennaCore::IHardwareIODevice
{
public:
    PlainDevice(quint16 number, int deviceType) : m_number(number), m_deviceType(deviceType) {}

    quint16 number() const override { return m_number; }
    int deviceType() const override { return m_deviceType; }
    int portDeviceType() const override { return 0; }
    int portNumber() const override { return 1; }
    bool isEmpty() const override { return true; }
    int cardCount() const override { return 0; }
    // An empty weak pointer, so lock() gives null for any index; the lookup by number does the
    // same.
    std::weak_ptr<OrvennaCore::ICard> card(int) const override { return {}; }
    std::weak_ptr<OrvennaCore::ICard> cardByNumber(quint16) const override { return {}; }
    void unrouteAll() override {}
    // Both values must match; cards and sockets of the hardware device are not looked at.
    bool conformsTo(const Orvenna::Core::HardwareDevice &device) const override
    {
        return device.deviceNumber() == m_number && device.deviceType() == m_deviceType;
    }
    void removeCardAt(int) override {}
    // The card is dropped, so cardCount() stays 0 and isEmpty() stays true afterwards.
    void addCard(std::shared_ptr<OrvennaCore::ICard>) override {}
    bool hasCard(int, quint16) const override { return false; }
    bool hasCardNumber(quint16) const override { return false; }
    bool containsReceiverSocket(const std::shared_ptr<OrvennaCore::IReceiverSocket> &) const override
    {
        return false;
    }
    bool containsSenderSocket(const std::shared_ptr<OrvennaCore::ISenderSocket> &) const override
    {
        return false;
    }

private:
    quint16 m_number;
    int m_deviceType;
};
