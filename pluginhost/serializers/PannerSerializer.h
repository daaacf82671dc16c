#pragma once

#include "model/copy/ICopyablePanner.h"

#include <QJsonObject>

namespace Orvenna::Core {

// The panner of a channel or of a bus send ("pan").
class PannerSerializer : public ICopyablePanner
{
public:
    explicit PannerSerializer(const QJsonObject &object);

    static QJsonObject toJson(const ICopyablePanner &panner);

    float balance() const override;
    float lcrBlend() const override;
    float lrmSendGain() const override;

private:
    const QJsonObject m_object;
};

} // namespace Orvenna::Core
