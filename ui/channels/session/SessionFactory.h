/*
 * Declares a QObject that makes Session objects through the ISessionFactory interface. The
 * constructor takes the factories and the channel resolver that serve this work and stores them in
 * const members, so one instance keeps the same set for all its create calls.
 */
#pragma once

#include "ui/channels/session/ISessionFactory.h"

#include <QObject>

#include <memory>

namespace UserInterface {

class IChannelListFactory;
class IEffectModelFactory;
class IGlobalScopeFactory;
class IGraphicEqModelFactory;
class IMacroModelFactory;
class IMatrixInputModelFactory;
class ISnapshotFactory;
class ISnapshotModelFactory;
class IUiChannelResolver;

class SessionFactory : public QObject, public ISessionFactory
{
    Q_OBJECT
public:
    SessionFactory(IChannelListFactory *channelListFactory, ISnapshotModelFactory *snapshotModelFactory,
                   ISnapshotFactory *snapshotFactory, IGraphicEqModelFactory *graphicEqModelFactory,
                   IEffectModelFactory *effectModelFactory, IMatrixInputModelFactory *matrixInputModelFactory,
                   IMacroModelFactory *macroModelFactory,
                   std::shared_ptr<IGlobalScopeFactory> globalScopeFactory,
                   std::shared_ptr<IUiChannelResolver> channelResolver, QObject *parent = nullptr);

    Session *create(OrvennaCore::ISession *session, QObject *parent) override;

private:
    // The class declares no destructor that would delete the raw pointers, so what they point to
    // has to outlive any use made of it here.
    IChannelListFactory *const m_channelListFactory;
    ISnapshotModelFactory *const m_snapshotModelFactory;
    ISnapshotFactory *const m_snapshotFactory;
    IGraphicEqModelFactory *const m_graphicEqModelFactory;
    IEffectModelFactory *const m_effectModelFactory;
    IMatrixInputModelFactory *const m_matrixInputModelFactory;
    IMacroModelFactory *const m_macroModelFactory;
    // Shared ownership keeps these two alive at least as long as this object.
    const std::shared_ptr<IGlobalScopeFactory> m_globalScopeFactory;
    const std::shared_ptr<IUiChannelResolver> m_channelResolver;
};

} // namespace UserInterface
