/*
 * Declares the factory that gives its one controller to the Headphones objects it creates.
 */
#pragma once

#include "ui/io/iotree/IHeadphonesFactory.h"

#include <QObject>

namespace OrvennaCore {
class IHeadphoneController;
}

namespace UserInterface {

class HeadphonesFactory : public QObject, public IHeadphonesFactory
{
    Q_OBJECT

public:
    explicit HeadphonesFactory(OrvennaCore::IHeadphoneController *controller, QObject *parent = nullptr);

    Headphones *create(QObject *parent) override;

private:
    // Not owned; it must outlive this factory and the objects made from it.
    OrvennaCore::IHeadphoneController *const m_controller;
};

} // namespace UserInterface
