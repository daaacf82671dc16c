#pragma once

#include "model/copy/ICopyableValvix.h"

#include <QJsonObject>

namespace Orvenna::Core {

// The tube-saturation block of a channel preset ("valvix").
class ValvixSerializer : public ICopyableValvix
{
public:
    explicit ValvixSerializer(const QJsonObject &object);

    static QJsonObject toJson(const ICopyableValvix &valvix);

    bool enabled() const override;
    int bias() const override;
    float drive() const override;

private:
    const QJsonObject m_object;
};

} // namespace Orvenna::Core
