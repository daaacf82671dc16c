/*
 * Declares the factory that turns a core tube stage into a Valvix, using a meter factory supplied
 * at construction.
 */
#pragma once

#include "ui/channels/blocks/IValvixFactory.h"

#include <QObject>

namespace UserInterface {

class IMeterFactory;

class ValvixFactory : public QObject, public IValvixFactory
{
    Q_OBJECT

public:
    explicit ValvixFactory(IMeterFactory *meters, QObject *parent = nullptr);

    Valvix *create(OrvennaCore::IValvix *valvix, QObject *parent) override;

private:
    IMeterFactory *const m_meters;
};

} // namespace UserInterface
