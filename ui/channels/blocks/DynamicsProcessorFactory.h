/*
 * Declares the factory that creates dynamics processor wrappers.
 */
#pragma once

#include "ui/channels/blocks/IDynamicsProcessorFactory.h"

#include <QObject>

namespace UserInterface {

class IMeterFactory;

class DynamicsProcessorFactory : public QObject, public IDynamicsProcessorFactory
{
    Q_OBJECT

public:
    explicit DynamicsProcessorFactory(IMeterFactory *meters, QObject *parent = nullptr);

    DynamicsProcessor *create(OrvennaCore::IDynamicsProcessor *processor, QObject *parent) override;

private:
    // Borrowed, not deleted here; create() calls it, so it must be non-null and still alive then.
    IMeterFactory *const m_meters;
};

} // namespace UserInterface
