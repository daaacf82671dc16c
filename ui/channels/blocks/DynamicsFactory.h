/*
 * Declares a factory composed of four smaller ones, which supply the processors, passbands,
 * sockets and meters of a dynamics section.
 */
#pragma once

#include "ui/channels/blocks/IDynamicsFactory.h"

#include <QObject>

namespace UserInterface {

class IDynamicsProcessorFactory;
class IMeterFactory;
class IPassbandFactory;
class ISocketFactory;

class DynamicsFactory : public QObject, public IDynamicsFactory
{
    Q_OBJECT

public:
    DynamicsFactory(IDynamicsProcessorFactory *processors, IPassbandFactory *passbands,
                    ISocketFactory *sockets, IMeterFactory *meters, QObject *parent = nullptr);

    // Nothing is cached: a second call for the same core section gives a second wrapper with its
    // own connections.
    KeyedDynamics *createKeyedDynamics(OrvennaCore::IKeyedDynamics *dynamics, QObject *parent) override;
    MultiDynamics *createMultiDynamics(OrvennaCore::IMultiBandDynamics *dynamics, QObject *parent) override;

private:
    // The four factories are borrowed and must outlive the create calls.
    IDynamicsProcessorFactory *const m_processors;
    IPassbandFactory *const m_passbands;
    ISocketFactory *const m_sockets;
    IMeterFactory *const m_meters;
};

} // namespace UserInterface
