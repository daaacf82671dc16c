#pragma once

#include "ui/io/iotree/IIODeviceModelFactory.h"

#include <QObject>

namespace UserInterface {

class IIODeviceFactory;

// A port's devices without the empty, insert and side-chain ones; the matrix is made but hidden.
class IODeviceModelFactory : public QObject, public IIODeviceModelFactory
{
    Q_OBJECT

public:
    explicit IODeviceModelFactory(IIODeviceFactory *devices, QObject *parent = nullptr);

    IODeviceModel *create(const std::shared_ptr<Orvenna::Core::IPort> &port, QObject *parent) override;

private:
    IIODeviceFactory *const m_devices;
};

} // namespace UserInterface
