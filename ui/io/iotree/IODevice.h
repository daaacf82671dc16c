#pragma once

#include "ui/io/iotree/IIODevice.h"

#include <QPointer>

namespace UserInterface {

class IODevice : public IIODevice
{
    Q_OBJECT

public:
    IODevice(std::weak_ptr<OrvennaCore::IIODevice> device, CardModel *cards, QObject *parent);

    CardModel *cards() const override;
    DeviceTypeClass::DeviceType deviceType() const override;
    QString deviceName() const override;
    QString deviceNameShort() const override;
    bool cardCountDiffers() const override;
    std::weak_ptr<OrvennaCore::IIODevice> coreDevice() const override { return m_device; }
    bool hasCardsWithReceiverSockets() const override;
    bool hasCardsWithSenderSockets() const override;
    bool conformsToHardware() const override { return true; }

private:
    // Empty for an expired device or an unknown type.
    QString name(bool shortName) const;

    const std::weak_ptr<OrvennaCore::IIODevice> m_device;
    // A sibling; the parent may delete it first.
    const QPointer<CardModel> m_cards;
};

} // namespace UserInterface
