/*
 * Abstracts the step from the core's collection of graphic equalisers to the list model shown by
 * the UI.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IGraphicEqualiserModel;
}

namespace UserInterface {

class GraphicEqModel;

class IGraphicEqModelFactory
{
public:
    virtual ~IGraphicEqModelFactory() = default;

    virtual GraphicEqModel *create(OrvennaCore::IGraphicEqualiserModel *equalisers, QObject *parent) = 0;
};

} // namespace UserInterface
