#pragma once

#include "model/copy/ICopyableDynamicsProcessor.h"

#include <QJsonObject>

namespace Orvenna::Core {

// A dynamics processor of a multiband ("processors") or keyed ("processor") block.
class DynamicsProcessorSerializer : public ICopyableDynamicsProcessor
{
public:
    explicit DynamicsProcessorSerializer(const QJsonObject &object);

    // Listening is not stored.
    static QJsonObject toJson(const ICopyableDynamicsProcessor &processor);

    bool listen() const override;
    bool enabled() const override;
    float gain() const override;
    float range() const override;
    float threshold() const override;
    int knee() const override;
    float ratio() const override;
    float attack() const override;
    float release() const override;
    float hold() const override;

private:
    const QJsonObject m_object;
};

} // namespace Orvenna::Core
