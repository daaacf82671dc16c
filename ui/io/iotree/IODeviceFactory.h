/*
 * Concrete device factory built around a card model factory, which it does not own and which must
 * outlive it, as create() uses it unchecked.
 */
#pragma once

#include "ui/io/iotree/IIODeviceFactory.h"

#include <QObject>

namespace UserInterface {

class ICardModelFactory;

class IODeviceFactory : public QObject, public IIODeviceFactory
{
    Q_OBJECT

public:
    explicit IODeviceFactory(ICardModelFactory *cardModels, QObject *parent = nullptr);

    IIODevice *create(std::weak_ptr<OrvennaCore::IIODevice> device, QObject *parent) override;

private:
    ICardModelFactory *const m_cardModels;
};

} // namespace UserInterface
