/*
 * Abstracts the making of one UI item per core graphic equaliser, which lets a model factory work
 * without the concrete item.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IGraphicEqualiser;
}

namespace UserInterface {

class IGraphicEqItem;

class IGraphicEqItemFactory
{
public:
    virtual ~IGraphicEqItemFactory() = default;

    virtual IGraphicEqItem *create(OrvennaCore::IGraphicEqualiser *equaliser, QObject *parent) = 0;
};

} // namespace UserInterface
