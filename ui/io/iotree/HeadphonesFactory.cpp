/*
 * Creates Headphones objects and wires the controller's trim signal to theirs, since Headphones
 * does not connect itself.
 */
#include "ui/io/iotree/HeadphonesFactory.h"

#include "ui/io/iotree/Headphones.h"

#include "model/io/HeadphoneControllerSignals.h"
#include "model/io/IHeadphoneController.h"

namespace UserInterface {

HeadphonesFactory::HeadphonesFactory(OrvennaCore::IHeadphoneController *controller, QObject *parent)
    : QObject(parent), m_controller(controller)
{}

Headphones *HeadphonesFactory::create(QObject *parent)
{
    auto *headphones = new Headphones(m_controller, parent);
    using Signals = OrvennaCore::HeadphoneControllerSignals;
    // Without a controller, or if its QObject is not of the signals type, the object is still
    // returned but gets no change notices.
    if (auto *source = m_controller ? qobject_cast<Signals *>(m_controller->asQObject()) : nullptr)
        connect(source, &Signals::trimChanged, headphones, &Headphones::trimChanged);
    return headphones;
}

} // namespace UserInterface
