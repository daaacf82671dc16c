/*
 * Declares the factory that turns a core passband into a Passband owned by the given parent.
 */
#pragma once

#include "ui/channels/blocks/IPassbandFactory.h"

#include <QObject>

namespace UserInterface {

class PassbandFactory : public QObject, public IPassbandFactory
{
    Q_OBJECT

public:
    explicit PassbandFactory(QObject *parent = nullptr);

    Passband *create(OrvennaCore::IPassband *passband, QObject *parent) override;
};

} // namespace UserInterface
