/*
 * Declares a graphic equaliser built around bands it only watches, meters and sockets it shares,
 * and a gang controller it owns. Address, number, band list, meters and sockets are const and need
 * no locking as fields, while trim, switch and gang id are atomics. Public writes of trim and
 * switch go through the two private store methods, which decide whether to signal.
 */
#pragma once

#include "model/blocks/IGraphicEqualiser.h"

#include <QPointer>

#include <atomic>

namespace OrvennaCore {

// A forward declaration is enough, as the header only names the factory inside a shared_ptr
// reference.
class IGangControllerFactory;

class GraphicEqualiser : public IGraphicEqualiser
{
    Q_OBJECT
public:
    // The bands are not owned; the gang controller is made here, once the bands are known.
    GraphicEqualiser(IConsoleState *consoleState, const QString &address, int number,
                     const QVector<Orvenna::Core::IGraphicEqualiserBand *> &bands,
                     std::shared_ptr<IMeter> inputMeter, std::shared_ptr<IMeter> outputMeter,
                     std::shared_ptr<IReceiverSocket> inputSocket,
                     std::shared_ptr<ISenderSocket> outputSocket,
                     const std::shared_ptr<IGangControllerFactory> &gangControllerFactory,
                     QObject *parent = nullptr);
    ~GraphicEqualiser() override;

    QString address() const override;
    void setSafeEnabled(bool safe) override;

    int equaliserNumber() const override;
    float outputTrim() const override;
    void setOutputTrim(float trim) override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    void flatten() override;
    QVector<Orvenna::Core::IGraphicEqualiserBand *> bands() const override;
    std::weak_ptr<IMeter> inputMeter() const override;
    std::weak_ptr<IMeter> outputMeter() const override;
    std::weak_ptr<IReceiverSocket> inputSocket() const override;
    std::weak_ptr<ISenderSocket> outputSocket() const override;
    // Stays owned by the equaliser and is null when no factory was given.
    IGangController<IGraphicEqualiser> *gangController() const override;
    quint64 gangId() const override;
    void setGangId(quint64 id) override;
    bool copyFrom(const IGraphicEqualiser *other) override;

public slots:
    void setDefaults() override;

private:
    // The mode travels with the signal, and force signals even when the value is unchanged.
    void storeEnabled(bool enabled, GangingMode mode, bool force);
    void storeOutputTrim(float trim, GangingMode mode, bool force);

    const QString m_address;
    const int m_number;
    // A band destroyed before the equaliser drops out of the list.
    const QVector<QPointer<Orvenna::Core::IGraphicEqualiserBand>> m_bands;
    const std::shared_ptr<IMeter> m_inputMeter;
    const std::shared_ptr<IMeter> m_outputMeter;
    const std::shared_ptr<IReceiverSocket> m_inputSocket;
    const std::shared_ptr<ISenderSocket> m_outputSocket;

    // Recalls write from a pool thread.
    std::atomic<float> m_outputTrim{0.0f};
    // Starts with the same value that setDefaults stores, as do the trim and the gang id.
    std::atomic<bool> m_enabled{true};
    std::atomic<quint64> m_gangId{0};

    // Declared last, so it is destroyed before the fields above and they still exist while the
    // controller goes away.
    std::unique_ptr<IGangController<IGraphicEqualiser>> m_gangController;
};

} // namespace OrvennaCore
