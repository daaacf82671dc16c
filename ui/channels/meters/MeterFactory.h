/*
 * The concrete meter factory; its own QObject parent governs the factory's lifetime, while the
 * parent given to each create call goes to the meters made.
 */
#pragma once

#include "ui/channels/meters/IMeterFactory.h"

#include <QObject>

namespace UserInterface {

class MeterFactory : public QObject, public IMeterFactory
{
    Q_OBJECT

public:
    explicit MeterFactory(QObject *parent = nullptr);

    StereoMeter *createStereoMeter(std::weak_ptr<OrvennaCore::IStereoMeter> meter, QObject *parent) override;
    Meter *createMeter(std::weak_ptr<OrvennaCore::IMeter> meter, QObject *parent) override;
};

} // namespace UserInterface
