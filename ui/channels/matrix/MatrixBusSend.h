#pragma once

#include "ui/channels/matrix/IMatrixBusSend.h"

#include <QPointer>

namespace OrvennaCore {
class IMatrixBusSend;
}

namespace UserInterface {

// A matrix send over its core send; a gone core send reads empty and ignores writes.
class MatrixBusSend : public IMatrixBusSend
{
    Q_OBJECT

public:
    MatrixBusSend(OrvennaCore::IMatrixBusSend *send, QObject *parent);

    QString name() const override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    float gain() const override;
    void setGain(float gain) override;
    bool safeEnabled() const override;
    void setSafeEnabled(bool safe) override;

private:
    const QPointer<OrvennaCore::IMatrixBusSend> m_send;
};

class MatrixBusSendFactory : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    IMatrixBusSend *create(OrvennaCore::IMatrixBusSend *send, QObject *parent);
};

} // namespace UserInterface
