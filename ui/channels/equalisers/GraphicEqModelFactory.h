/*
 * Declares the factory that turns a collection of core equalisers into a GraphicEqModel, leaving
 * the making of each item to an injected factory.
 */
#pragma once

#include "ui/channels/equalisers/IGraphicEqModelFactory.h"

#include <QObject>

namespace UserInterface {

class IGraphicEqItemFactory;

class GraphicEqModelFactory : public QObject, public IGraphicEqModelFactory
{
    Q_OBJECT

public:
    explicit GraphicEqModelFactory(IGraphicEqItemFactory *items, QObject *parent = nullptr);

    GraphicEqModel *create(OrvennaCore::IGraphicEqualiserModel *equalisers, QObject *parent) override;

private:
    // Not owned; it has to outlive the last call to create.
    IGraphicEqItemFactory *const m_items;
};

} // namespace UserInterface
