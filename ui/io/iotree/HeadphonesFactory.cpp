#include "HeadphonesFactory.h"

#include "Headphones.h"

#include "model/HeadphoneController.h"

namespace UserInterface {

HeadphonesFactory::HeadphonesFactory(OrvennaCore::HeadphoneController *controller, QObject *parent)
    : QObject(parent), m_controller(controller)
{}

Headphones *HeadphonesFactory::create(QObject *parent)
{
    auto *headphones = new Headphones(m_controller, parent);
    if (m_controller)
        connect(m_controller, &OrvennaCore::HeadphoneControllerSignals::trimChanged, headphones,
                &Headphones::trimChanged);
    return headphones;
}

} // namespace UserInterface
