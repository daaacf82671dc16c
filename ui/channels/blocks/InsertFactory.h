/*
 * Declares the factory for insert wrappers, which borrows one factory for the return receiver and
 * one for the send source; both must be alive during create().
 */
#pragma once

#include "ui/channels/blocks/IInsertFactory.h"

#include <QObject>

namespace UserInterface {

class IAudioReceiverFactory;
class IAudioSourceFactory;

class InsertFactory : public QObject, public IInsertFactory
{
    Q_OBJECT

public:
    InsertFactory(IAudioReceiverFactory *receivers, IAudioSourceFactory *sources, QObject *parent = nullptr);

    Insert *create(OrvennaCore::IInsert *insert, QObject *parent) override;

private:
    IAudioReceiverFactory *const m_receivers;
    IAudioSourceFactory *const m_sources;
};

} // namespace UserInterface
