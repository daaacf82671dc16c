/*
 * Declares the input stage as an ICopyableInput backed by JSON, so that copying code can read it
 * like any other input.
 */
#pragma once

#include "model/copy/ICopyableInput.h"

#include <QJsonObject>

namespace Orvenna::Core {

// The input stage of a channel preset ("input").
class InputSerializer : public ICopyableInput
{
public:
    explicit InputSerializer(const QJsonObject &object);

    static QJsonObject toJson(const ICopyableInput &input);

    float trim() const override;
    float delay() const override;
    bool delayEnabled() const override;
    float balance() const override;
    float width() const override;
    bool gainTrackingEnabled() const override;
    OrvennaCore::InputPolarity polarity() const override;

private:
    // Const and held by value, so the getters' answers cannot change during the object's life.
    const QJsonObject m_object;
};

} // namespace Orvenna::Core
