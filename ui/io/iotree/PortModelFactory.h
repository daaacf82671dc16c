/*
 * Builds a port model from core scanners through a PortFactory held as a plain pointer, which must
 * stay valid as long as create() is called.
 */
#pragma once

#include "ui/io/iotree/IPortModelFactory.h"

#include <QObject>

namespace UserInterface {

class PortFactory;

class PortModelFactory : public QObject, public IPortModelFactory
{
    Q_OBJECT

public:
    explicit PortModelFactory(PortFactory *ports, QObject *parent = nullptr);

    PortModel *create(const PortScanners &scanners, QObject *parent) override;

private:
    PortFactory *const m_ports;
};

} // namespace UserInterface
