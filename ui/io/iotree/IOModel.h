#pragma once

#include <QList>
#include <QObject>

namespace UserInterface {

class Headphones;
class PortModel;
class PortUpdater;

// The root of the I/O tree ("ioModel"): the headphone trim and every port with its devices.
class IOModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::Headphones *headphones READ headphones CONSTANT)
    Q_PROPERTY(UserInterface::PortModel *ports READ ports CONSTANT)

public:
    IOModel(PortModel *ports, Headphones *headphones, QList<PortUpdater *> updaters, QObject *parent);

    Headphones *headphones() const { return m_headphones; }
    PortModel *ports() const { return m_ports; }
    const QList<PortUpdater *> &portUpdaters() const { return m_updaters; }

private:
    PortModel *const m_ports;
    Headphones *const m_headphones;
    const QList<PortUpdater *> m_updaters;
};

} // namespace UserInterface
