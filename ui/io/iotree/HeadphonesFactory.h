#pragma once

#include "IHeadphonesFactory.h"

#include <QObject>

namespace OrvennaCore {
class HeadphoneController;
}

namespace UserInterface {

class HeadphonesFactory : public QObject, public IHeadphonesFactory
{
    Q_OBJECT

public:
    explicit HeadphonesFactory(OrvennaCore::HeadphoneController *controller, QObject *parent = nullptr);

    Headphones *create(QObject *parent) override;

private:
    OrvennaCore::HeadphoneController *const m_controller;
};

} // namespace UserInterface
